#include "app/ScriptSession.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "analytics/AnalyticsManager.hpp"
#include "app/FieldText.hpp"
#include "app/ObjectDump.hpp"
#include "app/ScriptLine.hpp"
#include "app/ScriptParser.hpp"
#include "engine/Application.hpp"
#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/World.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "platform/analytics/EventJournal.hpp"
#include "platform/remote_config/RemoteConfigSdk.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace app {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxReportedErrors = 20;

fs::path FreshFolder() {
    std::random_device random;
    return fs::temp_directory_path() / ("zuv-session-" + std::to_string(random()) + std::to_string(random()));
}

GameOptions WithDataDir(GameOptions options, const fs::path& dataDir) {
    if (!dataDir.empty()) options.dataDir = dataDir;
    return options;
}

std::string ActiveSceneName() {
    if (!engine::World::Exists()) return "none";
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    return scene.IsValid() ? scene.name() : "none";
}

std::string FloatText(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

const auto Quoted = &ScriptLine::Quoted;

// What the store holds ("500 (int)"), and whether it equals `expected` read as that type.
std::pair<std::string, bool> StoredPref(const engine::PrefsValue& value, const std::string& expected) {
    struct Describe {
        const std::string& expected;
        std::pair<std::string, bool> operator()(int stored) const {
            return {std::to_string(stored) + " (int)", ScriptLine::Int(expected) == stored};
        }
        std::pair<std::string, bool> operator()(float stored) const {
            const auto wanted = ScriptLine::Number(expected);
            return {FloatText(stored) + " (float)", wanted && static_cast<float>(*wanted) == stored};
        }
        std::pair<std::string, bool> operator()(const std::string& stored) const {
            return {Quoted(stored) + " (text)", stored == expected};
        }
    };
    return std::visit(Describe{expected}, value);
}

/// The first journal record from `from` on named `event` (any event when empty) whose parameters
/// include `fields` (numbers compare by value).
std::optional<std::size_t> FindRecord(const std::string& event, const cmd::FieldList& fields, std::size_t from) {
    const auto& records = platform::analytics::EventJournal::Records();
    const auto holds = [&](const platform::analytics::EventJournal::Record& record) {
        if (record.value("event", "") != event) return false;
        const auto& params = record["params"];
        return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
            if (!params.contains(field.first)) return false;
            const nlohmann::json actual(params[field.first]);
            return FieldText::Parse(field.second, actual) == actual;
        });
    };
    for (std::size_t i = from; i < records.size(); ++i)
        if (holds(records[i])) return i;
    return std::nullopt;
}

std::string DescribeEvent(const std::string& event, const cmd::FieldList& fields) {
    std::string text = Quoted(event);
    for (const auto& [name, value] : fields) text += " " + name + "=" + Quoted(value);
    return text;
}

}  // namespace

ScriptSession::ScriptSession(GameOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      temporaryData_(options_.dataDir.empty() ? FreshFolder() : fs::path()),
      game_(WithDataDir(options_, temporaryData_)) {}

ScriptSession::~ScriptSession() {
    game_.Stop();
    engine::Log::RemoveListener({this, &ScriptSession::Capture});
    std::error_code ignored;
    if (!temporaryData_.empty()) fs::remove_all(temporaryData_, ignored);
}

int ScriptSession::PlayFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out_ << "error: cannot read the script " << file << std::endl;
        return kScriptError;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Play(text.str());
}

int ScriptSession::Play(std::string_view script) {
    if (played_) {
        out_ << "error: a session plays once" << std::endl;
        return kScriptError;
    }
    played_ = true;
    const ParsedScript parsed = ScriptParser::Parse(script);
    if (!parsed.errors.empty()) {
        ReportErrors(parsed.errors);
        return kScriptError;
    }
    engine::Log::AddListener({this, &ScriptSession::Capture});
    if (!game_.Prepare()) return kScriptError;
    int status = kPassed;
    try {
        for (const auto& command : parsed.commands) Execute(command);
    } catch (const ScriptError& error) {
        ReportErrors({error});
        status = kScriptError;
    }
    current_ = nullptr;
    game_.Stop();
    out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
    if (status == kScriptError) return status;
    return failed_ > 0 ? kFailed : kPassed;
}

void ScriptSession::Execute(const ScriptCommand& command) {
    current_ = &command;
    Outcome outcome;
    try {
        outcome = std::visit([this](const auto& action) { return Do(action); }, command.action);
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        throw ScriptError(command.line, std::string("cannot play this line: ") + error.what());
    }
    if (outcome) Report(command, *outcome);
}

// A file that is not a script at all would fault on every line; the first few say enough.
void ScriptSession::ReportErrors(const std::vector<ScriptError>& errors) {
    for (std::size_t i = 0; i < errors.size() && i < kMaxReportedErrors; ++i)
        out_ << "error " << errors[i].line() << ": " << errors[i].what() << std::endl;
    if (errors.size() > kMaxReportedErrors)
        out_ << "... and " << errors.size() - kMaxReportedErrors << " more errors" << std::endl;
}

void ScriptSession::Report(const ScriptCommand& command, const Verdict& verdict) {
    if (verdict.passed) {
        ++passed_;
        out_ << "ok " << command.line << ": " << command.text << std::endl;
    } else {
        ++failed_;
        out_ << "FAIL " << command.line << ": expected " << verdict.expected << ", got " << verdict.got << std::endl;
    }
}

void ScriptSession::StartGame() {
    if (started_) return;
    started_ = true;
    game_.Boot();
}

bool ScriptSession::RunFrames(std::int64_t frames, const std::function<bool()>& until) {
    StartGame();
    for (std::int64_t i = 0; i < frames && !quit_; ++i) {
        if (until && until()) return true;
        engine::World::Get().Frame();
        if (engine::Application::quitRequested()) Quit();
    }
    return until && until();
}

// As when the system ends the application: the quit hooks run now, and no frame follows.
void ScriptSession::Quit() {
    quit_ = true;
    engine::World::Get().SendApplicationQuit();
}

void ScriptSession::Capture(const engine::LogEntry& entry) { log_.push_back(engine::FormatLogEntry(entry)); }

std::optional<std::size_t> ScriptSession::FindLog(std::string_view text, std::size_t from) const {
    for (std::size_t i = from; i < log_.size(); ++i)
        if (log_[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

const engine::TypeInfo& ScriptSession::RequireType(const std::string& name) const {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
    if (!type || !type->fromComponent)
        throw ScriptError(current_->line, "no component type " + Quoted(name) + " is registered");
    return *type;
}

engine::Component* ScriptSession::ComponentAt(const ObjectPath& path, const engine::TypeInfo& type,
                                              Verdict& verdict) const {
    engine::SceneObject* object = path.Find();
    if (!object) {
        verdict = {false, "an object at " + path.text(), "none"};
        return nullptr;
    }
    if (engine::Component* component = object->GetComponent(type)) return component;
    std::string present;
    for (engine::Component* component : object->GetComponents<engine::Component>())
        present += (present.empty() ? "" : ", ") + component->TypeName();
    verdict = {false, path.text() + " to have a " + type.name, present.empty() ? "no components" : present};
    return nullptr;
}

ScriptSession::Outcome ScriptSession::CheckField(const ObjectPath& path, const engine::TypeInfo& type,
                                                 const std::string& field, const std::string& expected) const {
    const engine::FieldInfo* info = type.FindField(field);
    if (!info) throw ScriptError(current_->line, type.name + " has no registered field " + Quoted(field));
    Verdict verdict;
    engine::Component* component = ComponentAt(path, type, verdict);
    if (!component) return verdict;
    const nlohmann::json actual = info->write(type.fromComponent(component));
    const auto wanted = FieldText::Parse(expected, actual);
    if (wanted && *wanted == actual) return Verdict{};
    // Texts are quoted so that blanks show; other values read as they are written.
    const auto shown = [&](const std::string& text) { return actual.is_string() ? Quoted(text) : text; };
    return Verdict{false, type.name + "." + field + " of " + path.text() + " = " + shown(expected),
                   shown(FieldText::Format(actual))};
}

// Set-up.

ScriptSession::Outcome ScriptSession::Do(const cmd::Device& command) {
    command.profile.Apply();
    return std::nullopt;
}

// The settings are loaded on their first use; the static start-up gate follows the record as
// it does when the record loads.
ScriptSession::Outcome ScriptSession::Do(const cmd::Settings& command) {
    ZUV::ZUVSettingsData& record = ZUV::ZUVSettings::settings();
    const engine::TypeInfo& type = engine::TypeRegistry::Of<ZUV::ZUVSettingsData>();
    for (const auto& [name, text] : command.fields) {
        const engine::FieldInfo* field = type.FindField(name);
        if (!field) throw ScriptError(current_->line, "the settings record has no field " + Quoted(name));
        const auto value = FieldText::Parse(text, field->write(&record));
        try {
            if (!value) throw engine::ContentError("not a value of this field: " + Quoted(text));
            field->read(&record, *value, nullptr);
        } catch (const std::exception& error) {
            throw ScriptError(current_->line, name + ": " + error.what());
        }
    }
    ZUV::AwakeStatic::set_enabled(record.static_awake_initialization);
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::PrefsSet& command) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) engine::Prefs::SetInt(command.key, value);
            if constexpr (std::is_same_v<T, float>) engine::Prefs::SetFloat(command.key, value);
            if constexpr (std::is_same_v<T, std::string>) engine::Prefs::SetString(command.key, value);
        },
        command.value);
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::PrefsDelete& command) {
    engine::Prefs::DeleteKey(command.key);
    return std::nullopt;
}

// Time and the player.

ScriptSession::Outcome ScriptSession::Do(const cmd::Start&) {
    StartGame();
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Run& command) {
    RunFrames(command.duration.Frames(options_.fps));
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::RunUntil& command) {
    const bool scene = command.condition == cmd::RunUntil::Condition::Scene;
    const auto holds = [&] {
        return scene ? ActiveSceneName() == command.text : FindLog(command.text, logCursor_).has_value();
    };
    if (RunFrames(command.timeout.Frames(options_.fps), holds)) return Verdict{};
    const std::string expected =
        (scene ? "scene " : "a line containing ") + Quoted(command.text) + " within " + command.timeout.ToString();
    if (quit_) return Verdict{false, expected, "the game has quit"};
    return Verdict{false, expected, scene ? "scene " + Quoted(ActiveSceneName()) : "no such line"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Key& command) {
    engine::Input::PressKey(command.key);
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Click& command) {
    engine::SceneObject* target = command.path.Find();
    if (!target) return Verdict{false, "an object at " + command.path.text(), "none"};
    if (engine::Input::Click(target)) return std::nullopt;
    return Verdict{false, command.path.text() + " to take a click",
                   target->activeInHierarchy() ? "no active click handler on it or its parents" : "an inactive object"};
}

// Bound operations are called as a button's authored call would call them; one that throws is
// logged like one, and the session goes on.
ScriptSession::Outcome ScriptSession::Do(const cmd::Call& command) {
    const engine::TypeInfo& type = RequireType(command.type);
    const engine::MethodInfo* method = type.FindMethod(command.method);
    const std::string name = command.type + "." + command.method;
    if (!method)
        throw ScriptError(current_->line, command.type + " has no bindable operation " + Quoted(command.method));
    if (method->arity != command.args.size())
        throw ScriptError(current_->line, name + " takes " + std::to_string(method->arity) + " arguments, got " +
                                              std::to_string(command.args.size()));
    Verdict verdict;
    engine::Component* component = ComponentAt(command.path, type, verdict);
    if (!component) return verdict;
    try {
        method->invoke(type.fromComponent(component), command.args);
    } catch (const engine::ContentError& error) {
        throw ScriptError(current_->line, "bad argument for " + name + ": " + error.what());
    } catch (const nlohmann::json::exception& error) {
        throw ScriptError(current_->line, "bad argument for " + name + ": " + error.what());
    } catch (...) {
        engine::Log::CurrentException(name);
    }
    return std::nullopt;
}

// A tester's console commands: what the loader does with them (a refusal while a change runs
// included) is the game's to log.
ScriptSession::Outcome ScriptSession::Do(const cmd::SceneChange& command) {
    using ZUV::SceneManagement::SceneLoaderBase;
    switch (command.kind) {
        case cmd::SceneChange::Kind::Switch:
            SceneLoaderBase::SwitchToScene(command.scene, command.duration);
            break;
        case cmd::SceneChange::Kind::SwitchViaEmpty:
            SceneLoaderBase::SwitchViaEmpty(command.scene);
            break;
        case cmd::SceneChange::Kind::Simulate:
            SceneLoaderBase::SimulateTransition(command.scene, engine::Action());
            break;
    }
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Ads&) {
    throw ScriptError(current_->line, "not available yet: the ad-mediation stand-in");
}

// As a tester's console would log it: through the compact field text.
ScriptSession::Outcome ScriptSession::Do(const cmd::AnalyticsLog& command) {
    std::string message;
    for (const auto& [name, value] : command.fields) message += (message.empty() ? "" : ";") + name + ":" + value;
    ZUV::Analytics::AnalyticsManager::LogEvent(command.event, message);
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::RemoteSet& command) {
    platform::remote::RemoteConfigSdk::SetServerValue(command.key, command.value);
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::AppEvent& command) {
    auto& world = engine::World::Get();
    switch (command.kind) {
        case cmd::AppEvent::Kind::Pause:
            world.SendApplicationPause(command.value);
            break;
        case cmd::AppEvent::Kind::Focus:
            world.SendApplicationFocus(command.value);
            break;
        case cmd::AppEvent::Kind::Quit:
            engine::Application::Quit();
            Quit();
            break;
    }
    return std::nullopt;
}

// Expectations.

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectScene& command) {
    const std::string active = ActiveSceneName();
    if (active == command.scene) return Verdict{};
    return Verdict{false, "scene " + Quoted(command.scene), "scene " + Quoted(active)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectLoading& command) {
    const bool loading = ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel();
    if (loading == command.loading) return Verdict{};
    return Verdict{
        false, command.loading ? "a scene change in progress" : "no scene change in progress",
        loading ? "a change to " + Quoted(ZUV::SceneManagement::SceneLoaderBase::GetTargetSceneName()) : "none"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectLog& command) {
    if (const auto found = FindLog(command.text, logCursor_)) {
        logCursor_ = *found + 1;
        return Verdict{};
    }
    return Verdict{false, "a line containing " + Quoted(command.text) + " after the previous expected one",
                   FindLog(command.text, 0) ? "one only before it" : "no such line"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectNoLog& command) {
    const auto found = FindLog(command.text, 0);
    if (!found) return Verdict{};
    return Verdict{false, "no line containing " + Quoted(command.text), Quoted(log_[*found])};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectAnalytics& command) {
    if (const auto found = FindRecord(command.event, command.fields, analyticsCursor_)) {
        analyticsCursor_ = *found + 1;
        return Verdict{};
    }
    const auto& records = platform::analytics::EventJournal::Records();
    return Verdict{false,
                   "the event " + DescribeEvent(command.event, command.fields) + " after the previous expected one",
                   FindRecord(command.event, command.fields, 0) ? "one only before it"
                   : records.empty()                            ? "no event sent"
                                                                : "last sent " + records.back().dump()};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectNoAnalytics& command) {
    const auto found = FindRecord(command.event, {}, command.after ? analyticsCursor_ : 0);
    if (!found) return Verdict{};
    return Verdict{false,
                   "no event " + Quoted(command.event) + (command.after ? " after the previous expected one" : ""),
                   platform::analytics::EventJournal::Records()[*found].dump()};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectPrefs& command) {
    const std::string expected = "prefs " + command.key + " " + (command.value ? Quoted(*command.value) : "absent");
    const auto value = engine::Prefs::Find(command.key);
    if (!value) return command.value ? Verdict{false, expected, "absent"} : Verdict{};
    const auto [stored, equal] = StoredPref(*value, command.value.value_or(""));
    if (command.value && equal) return Verdict{};
    return Verdict{false, expected, stored};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectActive& command) {
    const std::string expected = command.path.text() + (command.active ? " active" : " inactive");
    engine::SceneObject* object = command.path.Find();
    if (!object) return Verdict{false, expected, "no object there"};
    if (object->activeInHierarchy() == command.active) return Verdict{};
    return Verdict{false, expected,
                   !object->activeSelf()          ? "inactive"
                   : !object->activeInHierarchy() ? "inactive (a parent is off)"
                                                  : "active"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectText& command) {
    const engine::TypeInfo* text = engine::TypeRegistry::Find("Text");
    if (!text) throw ScriptError(current_->line, "not available yet: no Text widget is registered");
    return CheckField(command.path, *text, "text", command.text);
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectField& command) {
    return CheckField(command.path, RequireType(command.type), command.field, command.value);
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectTimescale& command) {
    const float scale = engine::Time::timeScale();
    if (std::abs(scale - command.scale) <= 1e-6f) return Verdict{};
    return Verdict{false, "time scale " + FloatText(command.scale), FloatText(scale)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Dump& command) {
    out_ << "dump " << current_->line << ":" << std::endl;
    if (!command.path) {
        ObjectDump::WriteAll(out_);
    } else if (engine::SceneObject* object = command.path->Find()) {
        ObjectDump::Write(out_, *object, 1);
    } else {
        out_ << "  no object at " << command.path->text() << std::endl;
    }
    return std::nullopt;
}

}  // namespace app
