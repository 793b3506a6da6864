/*
 * Plays one parsed script against one game and prints a log of its checks. Play parses the text,
 * prepares the game and hands each command to Execute, which picks the matching Do overload; that
 * overload acts on the engine and returns either nothing or a Verdict to count. A failed check
 * lets the session go on, while a ScriptError ends it. The Do overloads share current_ for the
 * line number in errors, and carry state from one command to the next: captured log lines, named
 * values, pressed fingers and event watches. Commands placed before the first frame or `start` act
 * on a game that has not booted.
 */
#include "app/ScriptSession.hpp"

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>

#include "analytics/AnalyticsManager.hpp"
#include "app/EventWatch.hpp"
#include "app/FieldText.hpp"
#include "app/ObjectDump.hpp"
#include "app/ScriptLine.hpp"
#include "app/ScriptParser.hpp"
#include "engine/Application.hpp"
#include "engine/Component.hpp"
#include "engine/ContentPath.hpp"
#include "engine/Input.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "engine/WebRequest.hpp"
#include "engine/World.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/remote_config/RemoteConfigSdk.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace app {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxReportedErrors = 20;
/// The most clicks of one `click ... until`.
constexpr int kMaxClicks = 100;

// Only makes up a name and creates nothing on disk. Two random numbers are joined so that sessions
// running side by side are unlikely to share a folder.
fs::path FreshFolder() {
    std::random_device random;
    return fs::temp_directory_path() / ("zuv-session-" + std::to_string(random()) + std::to_string(random()));
}

// Works on a copy, so the session's own options_ keep their empty dataDir. An empty folder here
// means that the options already name one.
GameOptions WithDataDir(GameOptions options, const fs::path& dataDir) {
    if (!dataDir.empty()) options.dataDir = dataDir;
    return options;
}

const auto Quoted = &ScriptLine::Quoted;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre even when the rectangle is
// rotated. With corners at (10, 20) and (30, 60) the result is (20, 40).
glm::vec2 CentreOf(const engine::UiRect& rect) {
    const auto corners = rect.GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// temporaryData_ reads options_, and game_ reads both, so the class must keep declaring them in
// that order.
ScriptSession::ScriptSession(GameOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      temporaryData_(options_.dataDir.empty() ? FreshFolder() : fs::path()),
      game_(WithDataDir(options_, temporaryData_)) {}

// Answers "none" both when no world exists yet and when there is no valid active scene, so `run
// until` can ask for the scene before anything has loaded.
std::string ScriptSession::ActiveSceneName() {
    if (!engine::World::Exists()) return "none";
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    return scene.IsValid() ? scene.name() : "none";
}

// The watches go first because they are subscribed to components that belong to the game, and the
// folder goes last because stopping the game still saves preferences. Only a folder this session
// named itself is removed, never a data folder given in the options. The error_code form of
// remove_all reports failure without throwing, which a destructor must not do.
ScriptSession::~ScriptSession() {
    watches_.clear();
    game_.Stop();
    engine::Log::RemoveListener({this, &ScriptSession::Capture});
    std::error_code ignored;
    if (!temporaryData_.empty()) fs::remove_all(temporaryData_, ignored);
}

int ScriptSession::PlayFile(const fs::path& file) {
    std::string problem;
    const std::optional<std::string> text = engine::ContentPath::ReadRegularFile(file, &problem);
    // An unreadable file returns before Play is reached, so it does not use up the session's
    // single play.
    if (!text) {
        out_ << "error: cannot read the script: " << problem << std::endl;
        return kScriptError;
    }
    return Play(*text);
}

int ScriptSession::Play(std::string_view script) {
    if (played_) {
        out_ << "error: a session plays once" << std::endl;
        return kScriptError;
    }
    // Set before parsing, so a script refused for its errors also uses up the session.
    played_ = true;
    const ParsedScript parsed = ScriptParser::Parse(script);
    if (!parsed.errors.empty()) {
        ReportErrors(parsed.errors);
        return kScriptError;
    }
    engine::Log::AddListener({this, &ScriptSession::Capture});
    savesChecked_ = engine::Prefs::SaveCount();
    // A store in use by another counts as a failed session, and any other failed start as a script
    // error. No command has run by then, so no tally is printed.
    if (!game_.Prepare()) return game_.storeInUse() ? kFailed : kScriptError;
    // Downloads end on the wall clock; the session sees them end only where it awaits them,
    // or as timed out on its own clock, so that the same script prints the same log.
    engine::WebRequest::HoldCompletions(true);
    int status = kPassed;
    // A ScriptError skips the commands that are left but not the shutdown below, so the game is
    // still stopped and the tally still printed.
    try {
        for (const auto& command : parsed.commands) Execute(command);
    } catch (const ScriptError& error) {
        ReportErrors({error});
        status = kScriptError;
    }
    // current_ points into `parsed`, which dies when this method returns. The watches are dropped
    // while the components they listen to still exist, before the game stops.
    current_ = nullptr;
    watches_.clear();
    if (game_.displayLost()) {
        ++failed_;
        out_ << "FAIL: the display has gone" << std::endl;
    }
    // Progress a player would lose fails the session, whatever its checks said.
    if (!game_.Stop()) {
        ++failed_;
        out_ << "FAIL: the preferences were not saved" << std::endl;
    }
    out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
    // A script error outranks failed checks. If five checks pass, one fails and a later line
    // cannot be played, the log says "5 passed, 1 failed" and the result is kScriptError.
    if (status == kScriptError) return status;
    return failed_ > 0 ? kFailed : kPassed;
}

void ScriptSession::Execute(const ScriptCommand& command) {
    // The Do overloads and their helpers take the line number for their errors from current_, so
    // it must be set before any of them runs.
    current_ = &command;
    Outcome outcome;
    try {
        outcome = std::visit([this](const auto& action) { return Do(action); }, command.action);
    } catch (const ScriptError&) {
        // Passed on as it is because it already carries its line. This handler must stay ahead of
        // the std::exception one, which would otherwise wrap the message a second time.
        throw;
    } catch (const std::exception& error) {
        throw ScriptError(command.line, std::string("cannot play this line: ") + error.what());
    }
    // Commands that only act return no outcome and leave no line in the log; a Verdict gives
    // exactly one "ok" or "FAIL" line.
    if (outcome) Report(command, *outcome);
}

// A file that is not a script at all would fault on every line; the first few say enough.
void ScriptSession::ReportErrors(const std::vector<ScriptError>& errors) {
    // With 23 errors, the first 20 are printed and then "... and 3 more errors"; with exactly 20
    // there is no closing line.
    for (std::size_t i = 0; i < errors.size() && i < kMaxReportedErrors; ++i)
        out_ << "error " << errors[i].line() << ": " << errors[i].what() << std::endl;
    if (errors.size() > kMaxReportedErrors)
        out_ << "... and " << errors.size() - kMaxReportedErrors << " more errors" << std::endl;
}

// Each verdict raises one of the two counters that decide the session's result. A default Verdict
// must count as passed, since `run until` returns one on success.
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
    // Set before Boot, so that a boot that throws or leads back here is not started a second time.
    started_ = true;
    game_.Boot();
}

// Plays up to the given number of frames and tells whether the condition came true. The condition
// is tested before each frame and once more after the last, so three frames allow four tests, and
// a condition that already holds costs no frame. Without a condition the answer is false, which
// means nothing to the caller. Even a count of zero starts the game.
bool ScriptSession::RunFrames(std::int64_t frames, const std::function<bool()>& until) {
    StartGame();
    for (std::int64_t i = 0; i < frames && !quit_; ++i) {
        if (until && until()) return true;
        // Closing a session's window ends the application as the system would.
        if (!game_.Frame() || engine::Application::quitRequested()) Quit();
    }
    return until && until();
}

// As when the system ends the application: the quit hooks run now, and no frame follows.
void ScriptSession::Quit() {
    // Raised before the hooks run; from then on RunFrames plays no frame, whatever later commands
    // ask for.
    quit_ = true;
    engine::World::Get().SendApplicationQuit();
}

void ScriptSession::Capture(const engine::LogEntry& entry) { log_.push_back(engine::FormatLogEntry(entry)); }

// Returns a position in the whole log, not one counted from `from`: a search from 3 that matches
// the fifth line returns 4. A start at or past the end finds nothing.
std::optional<std::size_t> ScriptSession::FindLog(std::string_view text, std::size_t from) const {
    for (std::size_t i = from; i < log_.size(); ++i)
        if (log_[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

// An unknown name is a mistake in the script, so it throws instead of failing a check. Types
// registered without fromComponent, such as plain records, are refused too, because callers go on
// to use that conversion.
const engine::TypeInfo& ScriptSession::RequireType(const std::string& name) const {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
    if (!type || !type->fromComponent)
        throw ScriptError(current_->line, "no component type " + Quoted(name) + " is registered");
    return *type;
}

// A null result means that `verdict` now holds the failure to report; on success it is left
// untouched. When the object exists but lacks the component, the verdict lists the components it
// does have, separated by commas.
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

const engine::FieldInfo& ScriptSession::RequireField(const engine::TypeInfo& type, const FieldPath& field) const {
    const engine::FieldInfo* info = type.FindField(field.field());
    if (!info) throw ScriptError(current_->line, type.name + " has no registered field " + Quoted(field.field()));
    return *info;
}

// Type and field names are checked before the object is looked for, so a misspelt name is a script
// error even when the object is missing. A missing object, component or part of the value fills
// `verdict` and returns nothing.
std::optional<nlohmann::json> ScriptSession::ReadField(const ObjectPath& path, const FieldPath& field,
                                                       Verdict& verdict) const {
    const engine::TypeInfo& type = RequireType(field.type());
    const engine::FieldInfo& info = RequireField(type, field);
    engine::Component* component = ComponentAt(path, type, verdict);
    if (!component) return std::nullopt;
    // The whole field is written out as JSON and the path then picks a part of it. That part is a
    // pointer into this local value, so it is returned as a copy.
    const nlohmann::json value = info.write(type.fromComponent(component));
    if (const nlohmann::json* part = field.Find(value)) return *part;
    verdict = {false, field.text() + " of " + path.text(), "no such part of " + FieldText::Format(value)};
    return std::nullopt;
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
        // The field's present value shows the parser what form the text should take.
        const auto value = FieldText::Parse(text, field->write(&record));
        try {
            // Thrown inside the try so that a value that does not parse and one the field rejects
            // both end up as an error with the field's name in front. Fields set earlier on the
            // same line keep their new values.
            if (!value) throw engine::ContentError("not a value of this field: " + engine::JsonText::Quoted(text));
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
            // The type must match exactly, so an int is never stored as a float. A type with no
            // branch here would store nothing and give no error.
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

ScriptSession::Outcome ScriptSession::Do(const cmd::PrefsSave&) {
    engine::Prefs::Save();
    return std::nullopt;
}

// Time and the player.

ScriptSession::Outcome ScriptSession::Do(const cmd::Start&) {
    StartGame();
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::AwaitDownloads&) {
    // The counterpart of HoldCompletions in Play: downloads are held back from the start of the
    // session, and this command lets them complete at a fixed point in the script.
    engine::WebRequest::ReleaseAll();
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Run& command) {
    RunFrames(command.duration.Frames(options_.fps));
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::RunUntil& command) {
    const bool scene = command.condition == cmd::RunUntil::Condition::Scene;
    const auto holds = [&] {
        // The log search begins at logCursor_, and this command does not move the cursor, so a
        // line it finds can still match a later command.
        return scene ? ActiveSceneName() == command.text : FindLog(command.text, logCursor_).has_value();
    };
    if (RunFrames(command.timeout.Frames(options_.fps), holds)) return Verdict{};
    const std::string expected =
        (scene ? "scene " : "a line containing ") + Quoted(command.text) + " within " + command.timeout.ToString();
    // Tested only after the condition has failed, so a condition that came true on the frame where
    // the game quit still passes.
    if (quit_) return Verdict{false, expected, "the game has quit"};
    return Verdict{false, expected, scene ? "scene " + Quoted(ActiveSceneName()) : "no such line"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Key& command) {
    engine::Input::PressKey(command.key);
    return std::nullopt;
}

// A click that lands returns no outcome, so a plain `click` is silent in the log; a missing,
// inactive or unresponsive target is a failed check.
ScriptSession::Outcome ScriptSession::ClickOn(const ObjectPath& path) {
    engine::SceneObject* target = path.Find();
    if (!target) return Verdict{false, "an object at " + path.text(), "none"};
    if (engine::Input::Click(target)) return std::nullopt;
    return Verdict{false, path.text() + " to take a click",
                   target->activeInHierarchy() ? "no active click handler on it or its parents" : "an inactive object"};
}

// As a player flips through a carousel to the entry wanted: each click gets its frame and one
// more for what it set off, and the check comes first, so that no click may be needed.
ScriptSession::Outcome ScriptSession::Do(const cmd::Click& command) {
    if (!command.until) return ClickOn(command.path);
    const cmd::ExpectField& until = *command.until;
    for (int clicks = 0;; ++clicks) {
        // The outcome is dereferenced untested, so CheckField must return a verdict for every
        // comparison it can be given here.
        const Verdict check = *CheckField(until.path, until.field, until.comparison, until.value);
        if (check.passed) return check;
        // The limit is tested after the check, so the effect of the hundredth click is still
        // judged: at most 100 clicks and 101 checks. A refused click ends the loop at once with
        // its own verdict.
        if (clicks == kMaxClicks || quit_)
            return Verdict{false, check.expected + " within " + std::to_string(kMaxClicks) + " clicks", check.got};
        if (auto refused = ClickOn(command.path)) return refused;
        RunFrames(2);
    }
}

// The finger goes down (or lifts) at the centre of PATH's rectangle as the screen shows it, on
// whatever the hit test finds there; a press that lands on something else is a failed check.
ScriptSession::Outcome ScriptSession::Do(const cmd::Press& command) {
    const std::string& path = command.path.text();
    engine::SceneObject* target = command.path.Find();
    const auto finger = fingers_.find(path);
    if (!command.down) {
        if (finger == fingers_.end()) return Verdict{false, path + " to be pressed", "no press on it"};
        // `const auto` copies the id and the point out of the map entry, which the erase on the
        // next line destroys.
        const auto [id, point] = finger->second;
        fingers_.erase(finger);
        // If the object has since gone or has no rectangle, the finger lifts where it went down,
        // so the press still ends.
        engine::UiRaycaster::PointerUp(target && target->rect() ? CentreOf(*target->rect()) : point, id);
        return std::nullopt;
    }
    if (!target) return Verdict{false, "an object at " + path, "none"};
    if (!target->rect()) return Verdict{false, path + " to be a UI object", "no rectangle"};
    if (finger != fingers_.end()) return Verdict{false, path + " to be released first", "pressed"};
    // Takes the lowest id not in use: with fingers 0 and 2 down, the next press gets 1.
    int id = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& f) { return f.second.first == id; })) ++id;
    const glm::vec2 centre = CentreOf(*target->rect());
    // Recorded before the hit is judged. A press that lands on something else fails the check but
    // stays down, and it still needs a release of the same path.
    fingers_[path] = {id, centre};
    engine::SceneObject* hit = engine::UiRaycaster::PointerDown(centre, id);
    // The hit test may return a child of the target, such as a label inside a button, so the
    // target is looked for among the hit object and its parents.
    for (engine::SceneObject* o = hit; o; o = o->parent())
        if (o == target) return std::nullopt;
    if (!target->activeInHierarchy()) return Verdict{false, path + " under its centre", "an inactive object"};
    return Verdict{false, path + " under its centre",
                   hit ? "covered by " + hit->name() : "nothing that takes a pointer"};
}

// Bound operations are called as a button's authored call would call them; one that throws is
// logged like one, and the session goes on. Object arguments are given as paths.
void ScriptSession::Invoke(const engine::MethodInfo& method, void* object, const cmd::Call& command) {
    const std::string name = command.type + "." + command.method;
    try {
        method.invoke(object, command.args, &references_);
    } catch (const engine::ContentError& error) {
        throw ScriptError(current_->line, "bad argument for " + name + ": " + error.what());
    } catch (const nlohmann::json::exception& error) {
        throw ScriptError(current_->line, "bad argument for " + name + ": " + error.what());
    } catch (...) {
        // Only the name is passed, so the log has to pick up the exception being handled; the call
        // works only inside a catch block.
        engine::Log::CurrentException(name);
    }
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Call& command) {
    const std::string name = command.type + "." + command.method;
    const auto checkArity = [&](const engine::MethodInfo& method) {
        if (method.arity != command.args.size())
            throw ScriptError(current_->line, name + " takes " + std::to_string(method.arity) + " arguments, got " +
                                                  std::to_string(command.args.size()));
    };
    // Without a path the call is class-level and there is no object to pass, so the method must be
    // static.
    if (!command.path) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(command.type);
        const engine::MethodInfo* method = type ? type->FindMethod(command.method) : nullptr;
        if (!method || !method->isStatic)
            throw ScriptError(current_->line, "no class-level operation " + Quoted(name) + " is registered");
        checkArity(*method);
        Invoke(*method, nullptr, command);
        return std::nullopt;
    }
    const engine::TypeInfo& type = RequireType(command.type);
    const engine::MethodInfo* method = type.FindMethod(command.method);
    if (!method)
        throw ScriptError(current_->line, command.type + " has no bindable operation " + Quoted(command.method));
    // The argument count is checked before the object is looked for, so a wrong call is a script
    // error whether or not the object exists.
    checkArity(*method);
    Verdict verdict;
    engine::Component* component = ComponentAt(*command.path, type, verdict);
    if (!component) return verdict;
    Invoke(*method, type.fromComponent(component), command);
    return std::nullopt;
}

// An authored value changed as in an editor: the field is read from its new written form, so
// that a reference is given as a path and the field's own checks hold.
ScriptSession::Outcome ScriptSession::Do(const cmd::SetField& command) {
    const engine::TypeInfo& type = RequireType(command.field.type());
    const engine::FieldInfo& info = RequireField(type, command.field);
    if (info.references && !command.field.steps().empty())
        throw ScriptError(current_->line, "a reference field is set whole: " + type.name + "." + info.name);
    Verdict verdict;
    engine::Component* component = ComponentAt(command.path, type, verdict);
    if (!component) return verdict;
    void* object = type.fromComponent(component);
    // The field is replaced as a whole: it is written out, the named part is changed in that copy,
    // and the copy is read back. Setting y to 5 in {"x":1,"y":2} therefore reads back
    // {"x":1,"y":5}, and x keeps its value.
    nlohmann::json value = info.write(object);
    nlohmann::json* part = command.field.Find(value);
    if (!part)
        throw ScriptError(current_->line, command.field.text() + " names no part of " + FieldText::Format(value));
    // For a reference, "none" gives a JSON null, which is still a value and passes the test below.
    // A single reference takes the text as its path without parsing, and all else is parsed in the
    // form of the present part.
    const auto written = info.references && command.value == "none" ? nlohmann::json()
                         : info.references && !info.referenceList   ? nlohmann::json(command.value)
                                                                    : FieldText::Parse(command.value, *part);
    if (!written)
        throw ScriptError(current_->line, "not a value of " + command.field.text() + ": " + Quoted(command.value));
    *part = *written;
    try {
        info.read(object, value, &references_);
    } catch (const std::exception& error) {
        throw ScriptError(current_->line, command.field.text() + ": " + error.what());
    }
    return std::nullopt;
}

// The same path, type and event always give the same key, so repeating a watch replaces the old
// one instead of adding a second.
std::string ScriptSession::WatchKey(const ObjectPath& path, const std::string& type, const std::string& event) {
    return path.text() + " " + type + "." + event;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Watch& command) {
    const engine::TypeInfo& type = RequireType(command.type);
    const engine::EventInfo* event = type.FindEvent(command.event);
    if (!event) throw ScriptError(current_->line, type.name + " has no registered event " + Quoted(command.event));
    Verdict verdict;
    engine::Component* component = ComponentAt(command.path, type, verdict);
    if (!component) return verdict;
    // The first watch of a key creates an empty slot, where the reset does nothing. Without the
    // reset, the new watch would be built before the assignment destroyed the old one, and both
    // would be subscribed for a moment.
    auto& watch = watches_[WatchKey(command.path, command.type, command.event)];
    watch.reset();  // the old watch unsubscribes first
    watch = std::make_unique<EventWatch>(*component, type, *event);
    return std::nullopt;
}

// A value that cannot be read is a failed check, and the name has no value until a later let.
ScriptSession::Outcome ScriptSession::Do(const cmd::Let& command) {
    values_.erase(command.name);
    Verdict verdict;
    std::optional<std::string> value;
    if (const auto* field = std::get_if<cmd::Let::FromField>(&command.source)) {
        if (const auto read = ReadField(field->path, field->field, verdict)) value = FieldText::Format(*read);
    } else if (const auto* prefs = std::get_if<cmd::Let::FromPrefs>(&command.source)) {
        if (const auto stored = engine::Prefs::Find(prefs->key)) value = FieldText::Pref(*stored);
        else verdict = {false, "prefs " + prefs->key, "absent"};
    } else {
        const auto& sum = std::get<cmd::Let::Sum>(command.source);
        value = FieldText::Number(sum.left + sum.right);
    }
    if (!value) return verdict;
    // Values are kept as text because they are later put into the text of command lines, which is
    // then parsed.
    values_[command.name] = *value;
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::WithValues&) {
    // The values are known only now, so the line is parsed again from its own text with them
    // filled in. The resulting action goes straight to Do, so current_ stays the same and Execute
    // reports the line once, with the names as the script wrote them. A line malformed by its
    // values ends the session as a script error.
    ScriptLine line(current_->line, current_->text);
    line.Substitute(values_);
    const cmd::Action action = ScriptParser::ParseCommand(line);
    return std::visit([this](const auto& read) { return Do(read); }, action);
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

// The phone's ad network as a tester sets it up: what fills, how the next advert ends, who
// serves it. The debug mode is read when the ads manager starts.
ScriptSession::Outcome ScriptSession::Do(const cmd::Ads& command) {
    using platform::ads::AdMediation;
    // Handled before the kind is parsed, because the debug setting does not depend on one.
    if (command.setting == cmd::Ads::Setting::Debug) {
        AdMediation::settings().isDebugMode = command.value == "true";
        return std::nullopt;
    }
    // Dereferenced untested, so command.kind must already name an AdKind; the same holds for the
    // outcome name under Next.
    const auto kind = *engine::EnumParse<platform::ads::AdKind>(command.kind);
    switch (command.setting) {
        case cmd::Ads::Setting::Ready:
            AdMediation::SetReady(kind, command.value == "true");
            break;
        case cmd::Ads::Setting::Next:
            AdMediation::SetNextOutcome(kind, *engine::EnumParse<platform::ads::AdOutcome>(command.value));
            break;
        case cmd::Ads::Setting::Fill:
            AdMediation::SetFill(kind, command.value, command.creative);
            break;
        case cmd::Ads::Setting::Debug:
            break;
    }
    return std::nullopt;
}

// As a tester's console would log it: through the compact field text.
ScriptSession::Outcome ScriptSession::Do(const cmd::AnalyticsLog& command) {
    std::string message;
    // Fields level=3 and mode=hard become "level:3;mode:hard", and no fields give an empty
    // message.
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
            // The hooks are run here because no later frame will come to notice the request made
            // on the line above.
            Quit();
            break;
    }
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Dump& command) {
    // A dump only informs: a missing object is written into the log and does not count as a failed
    // check.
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

ScriptSession::Outcome ScriptSession::Do(const cmd::Screenshot& command) {
    // Both failures are thrown, so a screenshot that cannot be taken ends the session instead of
    // counting as a failed check.
    if (!game_.windowed()) throw ScriptError(current_->line, "a screenshot needs a window (--window)");
    if (!game_.Screenshot(command.file)) throw ScriptError(current_->line, "cannot write " + Quoted(command.file));
    return std::nullopt;
}

}  // namespace app
