/*
 * Compares the game's state with what the script expects and words the difference when a check
 * fails. A Do method fetches the live value (the scene, log, journal, preferences, objects or
 * event watches) and gives an empty Verdict on a match, or one with the expected and found texts.
 * Mistakes in the script itself, such as an event nobody watches, throw a ScriptError instead. The
 * log, analytics and save checks share positions kept in the session, so their results depend on
 * the order in which the script makes them.
 */
#include "app/ScriptSession.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/FieldText.hpp"
#include "app/ScriptLine.hpp"
#include "engine/Component.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/TypeRegistry.hpp"
#include "platform/analytics/EventJournal.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

// The session's checks: the `expect` commands.

namespace app {
namespace {

const auto QuotedName = &ScriptLine::Quoted;

// What the store holds ("500 (int)"), and whether it equals `expected` read as that type.
std::pair<std::string, bool> StoredPref(const engine::PrefsValue& value, const std::string& expected) {
    // The visitor has one overload per stored type, so the expected text is read as whatever the
    // store holds: "500" is compared as a number with a stored int but as characters with a stored
    // text.
    struct Describe {
        const std::string& expected;
        std::pair<std::string, bool> operator()(int stored) const {
            return {std::to_string(stored) + " (int)", ScriptLine::Int(expected) == stored};
        }
        std::pair<std::string, bool> operator()(float stored) const {
            const auto wanted = ScriptLine::Number(expected);
            // The wanted number is narrowed to float before the exact comparison. Left as a
            // double, "0.1" would not equal a stored 0.1f.
            return {FieldText::Number(stored) + " (float)", wanted && static_cast<float>(*wanted) == stored};
        }
        std::pair<std::string, bool> operator()(const std::string& stored) const {
            return {QuotedName(stored) + " (text)", stored == expected};
        }
    };
    return std::visit(Describe{expected}, value);
}

/// The first journal record from `from` on named `event` whose parameters include `fields`
/// (numbers compare by value).
std::optional<std::size_t> FindRecord(const std::string& event, const cmd::FieldList& fields, std::size_t from) {
    const auto& records = platform::analytics::EventJournal::Records();
    const auto holds = [&](const platform::analytics::EventJournal::Record& record) {
        if (record.value("event", "") != event) return false;
        const auto& params = record["params"];
        // Only the listed fields must match; further parameters of the record are ignored, and an
        // empty list matches on the event name alone.
        return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
            if (!params.contains(field.first)) return false;
            // Parentheses copy the value; with braces the json library may wrap it in a
            // one-element array, which would equal nothing.
            const nlohmann::json actual(params[field.first]);
            // The script's text is parsed in the light of the recorded value, so a number is
            // compared as a number and not by its spelling.
            return FieldText::Parse(field.second, actual) == actual;
        });
    };
    // A start at or past the end runs no iteration and finds nothing, which is the normal case
    // once the cursor has passed the last record.
    for (std::size_t i = from; i < records.size(); ++i)
        if (holds(records[i])) return i;
    return std::nullopt;
}

std::string DescribeEvent(const std::string& event, const cmd::FieldList& fields) {
    std::string text = QuotedName(event);
    for (const auto& [name, value] : fields) text += " " + name + "=" + QuotedName(value);
    return text;
}

// A stored text gives no number, which makes an ordering check on it fail instead of guessing a
// conversion.
std::optional<double> PrefNumber(const engine::PrefsValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* real = std::get_if<float>(&value)) return *real;
    return std::nullopt;
}

// "none,set none,none": one word per raise, one entry per argument.
std::string RaisedArgs(const std::vector<std::vector<bool>>& raises) {
    // A true entry prints as "none" and a false one as "set": {{true}, {false, true}} becomes
    // "none set,none".
    std::string text;
    for (const auto& raise : raises) {
        text += text.empty() ? "" : " ";
        for (std::size_t i = 0; i < raise.size(); ++i) text += std::string(i ? "," : "") + (raise[i] ? "none" : "set");
    }
    return text;
}

}  // namespace

// Shared by the field and text checks. A missing object or component is a failed check worded by
// ReadField; ordering a value that is not a number is a script error.
ScriptSession::Outcome ScriptSession::CheckField(const ObjectPath& path, const FieldPath& field, Comparison comparison,
                                                 const std::string& expected) const {
    Verdict verdict;
    const auto actual = ReadField(path, field, verdict);
    if (!actual) return verdict;
    if (!comparison.IsEqual()) {
        if (!actual->is_number()) throw ScriptError(current_->line, field.text() + " is not a number");
        // Dereferenced without a test, so an ordering must come with an expected text already
        // known to be a number.
        const double wanted = *ScriptLine::Number(expected);
        if (comparison.Holds(actual->get<double>(), wanted)) return Verdict{};
        return Verdict{false,
                       field.text() + " of " + path.text() + " " + std::string(comparison.text()) + " " + expected,
                       FieldText::Format(*actual)};
    }
    // The current value decides how the text is read. Text that cannot be read that way gives no
    // wanted value, so the check fails and shows the text as the script wrote it.
    const auto wanted = FieldText::Parse(expected, *actual);
    if (wanted && *wanted == *actual) return Verdict{};
    // Texts are quoted so that blanks show; other values read as they are written.
    const auto shown = [&](const std::string& text) { return actual->is_string() ? QuotedName(text) : text; };
    return Verdict{false, field.text() + " of " + path.text() + " = " + shown(expected),
                   shown(FieldText::Format(*actual))};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectScene& command) {
    const std::string active = ActiveSceneName();
    if (active == command.scene) return Verdict{};
    return Verdict{false, "scene " + QuotedName(command.scene), "scene " + QuotedName(active)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectLoading& command) {
    const bool loading = ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel();
    if (loading == command.loading) return Verdict{};
    return Verdict{
        false, command.loading ? "a scene change in progress" : "no scene change in progress",
        loading ? "a change to " + QuotedName(ZUV::SceneManagement::SceneLoaderBase::GetTargetSceneName()) : "none"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectLog& command) {
    if (const auto found = FindLog(command.text, logCursor_)) {
        logCursor_ = *found + 1;
        return Verdict{};
    }
    // A failure leaves the cursor where it was. The second search, from the start, tells a line
    // that came too early from one that was never logged.
    return Verdict{false, "a line containing " + QuotedName(command.text) + " after the previous expected one",
                   FindLog(command.text, 0) ? "one only before it" : "no such line"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectNoLog& command) {
    // With `after` the search starts at the cursor, otherwise at the first line of the session.
    // The cursor itself stays put, so this check does not disturb later ones.
    const auto found = FindLog(command.text, command.after ? logCursor_ : 0);
    if (!found) return Verdict{};
    return Verdict{false,
                   "no line containing " + QuotedName(command.text) + (command.after ? " after the last expected one" : ""),
                   QuotedName(log_[*found])};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectAnalytics& command) {
    if (const auto found = FindRecord(command.event, command.fields, analyticsCursor_)) {
        // Moves past the match as the log check does, but with a cursor of its own, so log and
        // analytics checks can be mixed freely.
        analyticsCursor_ = *found + 1;
        return Verdict{};
    }
    const auto& records = platform::analytics::EventJournal::Records();
    // The empty journal is tested before back() is called, since back() needs at least one record.
    return Verdict{false,
                   "the event " + DescribeEvent(command.event, command.fields) + " after the previous expected one",
                   FindRecord(command.event, command.fields, 0) ? "one only before it"
                   : records.empty()                            ? "no event sent"
                                                                : "last sent " + records.back().dump()};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectNoAnalytics& command) {
    // No fields are passed, so any record with this event name breaks the expectation, whatever
    // its parameters.
    const auto found = FindRecord(command.event, {}, command.after ? analyticsCursor_ : 0);
    if (!found) return Verdict{};
    return Verdict{false,
                   "no event " + QuotedName(command.event) + (command.after ? " after the previous expected one" : ""),
                   platform::analytics::EventJournal::Records()[*found].dump()};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectPrefs& command) {
    // A command without a value expects the key to be missing.
    const std::string wanted = command.value ? *command.value : "absent";
    const std::string expected = "prefs " + command.key + " " +
                                 (command.comparison.IsEqual() ? (command.value ? QuotedName(wanted) : wanted)
                                                               : std::string(command.comparison.text()) + " " + wanted);
    const auto value = engine::Prefs::Find(command.key);
    // A missing key passes only when absence was expected; an equality or an ordering against it
    // fails.
    if (!value) return command.value ? Verdict{false, expected, "absent"} : Verdict{};
    const auto [stored, equal] = StoredPref(*value, command.value.value_or(""));
    const auto number = PrefNumber(*value);
    // For equality, a command without a value fails here because the key exists. For an ordering,
    // `number` is tested first, so a stored text fails before anything is compared.
    const bool holds = command.comparison.IsEqual()
                           ? command.value && equal
                           : number && command.comparison.Holds(*number, *ScriptLine::Number(wanted));
    if (holds) return Verdict{};
    return Verdict{false, expected, stored};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectActive& command) {
    const std::string expected = command.path.text() + (command.active ? " active" : " inactive");
    engine::SceneObject* object = command.path.Find();
    // "inactive" still needs an object: a path that leads nowhere fails both forms, and absence
    // has its own check.
    if (!object) return Verdict{false, expected, "no object there"};
    if (object->activeInHierarchy() == command.active) return Verdict{};
    // The object's own switch is looked at first, so a parent is blamed only when the object
    // itself is on.
    return Verdict{false, expected,
                   !object->activeSelf()          ? "inactive"
                   : !object->activeInHierarchy() ? "inactive (a parent is off)"
                                                  : "active"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectAbsent& command) {
    // Any object at the path fails the check, even an inactive one; the found text says which it
    // was.
    engine::SceneObject* object = command.path.Find();
    if (!object) return Verdict{};
    return Verdict{false, "no object at " + command.path.text(),
                   object->activeInHierarchy() ? "an active object" : "an inactive object"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectEnabled& command) {
    const engine::TypeInfo& type = RequireType(command.type);
    Verdict verdict;
    engine::Component* component = ComponentAt(command.path, type, verdict);
    if (!component) return verdict;
    if (component->enabled() == command.enabled) return Verdict{};
    return Verdict{false,
                   "the " + type.name + " of " + command.path.text() + (command.enabled ? " enabled" : " disabled"),
                   component->enabled() ? "enabled" : "disabled"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectText& command) {
    // Asked before the field is read, so that a missing widget type ends the session with a clear
    // reason instead of counting as a failed check.
    if (!engine::TypeRegistry::Find("Text"))
        throw ScriptError(current_->line, "not available yet: no Text widget is registered");
    // Parsed on the first call and kept for the later ones.
    static const FieldPath text = *FieldPath::Parse("Text.text");
    return CheckField(command.path, text, Comparison(), command.text);
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectField& command) {
    return CheckField(command.path, command.field, command.comparison, command.value);
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectSaves& command) {
    const int saves = engine::Prefs::SaveCount() - savesChecked_;
    // Adding the difference brings the mark to the current count: with 5 saves now and 3 at the
    // last check, `saves` is 2 and the mark becomes 5. It moves on failure too, so one wrong count
    // does not spoil the next check.
    savesChecked_ += saves;
    if (saves == command.count) return Verdict{};
    return Verdict{false, std::to_string(command.count) + " saves of the preferences since the last check",
                   std::to_string(saves)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectRaised& command) {
    const std::string name = command.type + "." + command.event;
    const auto found = watches_.find(WatchKey(command.path, command.type, command.event));
    if (found == watches_.end())
        throw ScriptError(current_->line, "not watched: put watch " + command.path.text() + " " + name + " before it");
    const EventWatch& watch = *found->second;
    // The watch keeps a limited number of raises, so a longer list could never match and is
    // reported as a script error.
    if (command.args.size() > EventWatch::kKeptRaises)
        throw ScriptError(current_->line,
                          "the arguments of at most " + std::to_string(EventWatch::kKeptRaises) + " raises are kept");
    // Each listed raise must name as many arguments as the event has; otherwise a typing slip
    // would look like a wrong raise.
    for (const auto& raise : command.args)
        if (raise.size() != watch.arity())
            throw ScriptError(current_->line, name + " has " + std::to_string(watch.arity()) + " arguments, got " +
                                                  std::to_string(raise.size()));
    // The smaller of the two sizes keeps the iterator below from stepping before the first kept
    // raise.
    const std::size_t kept = std::min(command.args.size(), watch.last().size());
    // Takes the newest raises: with 2 listed and 3 kept, the last 2 are compared. With 2 listed
    // and 1 kept, `last` has one entry and cannot equal the list.
    const std::vector<std::vector<bool>> last(watch.last().end() - static_cast<std::ptrdiff_t>(kept),
                                              watch.last().end());
    // Without listed arguments both lists are empty and the count alone decides.
    if (watch.count() == command.count && last == command.args) return Verdict{};
    const auto times = [](int count, const std::vector<std::vector<bool>>& args) {
        return std::to_string(count) + (count == 1 ? " time" : " times") +
               (args.empty() ? "" : ", the last with args " + RaisedArgs(args));
    };
    return Verdict{false, name + " of " + command.path.text() + " raised " + times(command.count, command.args),
                   times(watch.count(), last)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectTimescale& command) {
    const float scale = engine::Time::timeScale();
    // The tolerance allows for rounding only: 0.5 does not match 0.50001.
    if (std::abs(scale - command.scale) <= 1e-6f) return Verdict{};
    return Verdict{false, "time scale " + FieldText::Number(command.scale), FieldText::Number(scale)};
}

}  // namespace app
