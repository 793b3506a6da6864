/*
 * Turns script text into commands, and collects the errors of lines that cannot be read. Parse
 * cuts the text into lines and looks up the first word in the table from Commands; the function
 * found there takes the remaining words and builds a cmd::Action. Expectations is a second table
 * of the same kind, reached through expect. Faults are thrown as ScriptError and caught per line,
 * so reading goes on after a bad one. A line using ${NAME} has its command, names and place
 * checked, but its action is just WithValues.
 */
#include "app/ScriptParser.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "app/FieldText.hpp"
#include "app/ScriptSessionStore.hpp"
#include "app/ScriptLine.hpp"
#include "app/ScriptParserAudio.hpp"
#include "app/ScriptParserGhost.hpp"
#include "app/ScriptParserInput.hpp"
#include "app/ScriptSessionWorld.hpp"
#include "engine/EnumTable.hpp"
#include "localization/Languages.hpp"

namespace app {
namespace {

using Parser = cmd::Action (*)(ScriptLine&);
// T cannot be deduced from a nested braced list, so calls to Choose name it explicitly.
template <typename T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// Maps a word to the value paired with it. The names passed over on the way are joined for the
// message, so a miss lists what was possible: for app it reads expected app pause|focus|quit, got
// "stop". Fail does not return, hence no return after it.
template <typename T>
T Choose(const ScriptLine& line, std::string_view what, std::string_view word, Choices<T> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        names += (names.empty() ? "" : "|") + std::string(name);
    }
    line.Fail("expected " + std::string(what) + " " + names + ", got " + ScriptLine::Quoted(word));
}

// Zero, negative numbers, fractions and anything beyond the range of int are refused alike. The
// checked number is returned as it is, without clamping.
int PositiveInt(const ScriptLine& line, std::string_view what, std::string_view word) {
    const auto value = ScriptLine::Int(word);
    if (!value || *value <= 0)
        line.Fail(std::string(what) + " is a whole number above 0, got " + ScriptLine::Quoted(word));
    return *value;
}

/// "key=value", split at the first '='.
std::pair<std::string, std::string> KeyValue(const ScriptLine& line, const std::string& word) {
    // Splitting at the first '=' lets the value hold more of them: a=b=c gives the key a and the
    // value b=c. The key may not be empty, but the value may: a= is accepted.
    const auto equals = word.find('=');
    if (equals == std::string::npos || equals == 0) line.Fail("expected key=value, got " + ScriptLine::Quoted(word));
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// A Languages name, or a name only devices report; a language the device does not know reads as Unknown.
engine::SystemLanguage DeviceLanguage(const ScriptLine& line, std::string_view word) {
    // The device's own names are tried first, so Unknown is the answer only for a name that
    // Languages has and the engine's enumeration does not parse.
    if (auto device = engine::EnumParse<engine::SystemLanguage>(word)) return *device;
    if (engine::EnumParse<ZUV::Languages::Language>(word)) return engine::SystemLanguage::Unknown;
    line.Fail("expected a language name (English, Russian, ...), got " + ScriptLine::Quoted(word));
}

// An ISO 639 language code: two or three lower-case letters.
std::string LocaleCode(const ScriptLine& line, std::string_view word) {
    // all_of is true for an empty word, so the length check below is what refuses locale= with
    // nothing after it.
    const bool letters = std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || word.size() < 2 || word.size() > 3)
        line.Fail("expected locale= a language code (en, kk, fil), got " + ScriptLine::Quoted(word));
    return std::string(word);
}

// Reads exactly four numbers separated by commas. Position may be negative, width and height may
// not.
engine::Rect SafeArea(const ScriptLine& line, std::string_view word) {
    std::vector<float> values;
    // Running while begin <= size makes a trailing comma count as one more, empty piece. In
    // "1,2,3,4" (7 characters) the last piece ends at 7 and begin becomes 8, which ends the loop.
    // In "1,2,3,4," begin is 8 with size 8, so the empty piece is read and refused.
    for (std::size_t begin = 0; begin <= word.size();) {
        const std::size_t comma = std::min(word.find(',', begin), word.size());
        const auto number = ScriptLine::Number(word.substr(begin, comma - begin));
        if (!number || std::abs(*number) > 1e6) {
            // Emptying the list makes the size check after the loop fail, so a bad number and a
            // wrong count share one message.
            values.clear();
            break;
        }
        values.push_back(static_cast<float>(*number));
        begin = comma + 1;
    }
    // The size is tested first; with fewer than four numbers the indexes would be out of range.
    if (values.size() != 4 || values[2] < 0 || values[3] < 0)
        line.Fail("expected safe_area=x,y,width,height in pixels, got " + ScriptLine::Quoted(word));
    return {values[0], values[1], values[2], values[3]};
}

using DeviceKey = void (*)(const ScriptLine&, DeviceProfile&, std::string_view);

// Maps each key of the device command to a function that checks the value and writes it into the
// profile. A new device fact needs an entry here. The lambdas capture nothing, which is what lets
// them convert to the plain function pointer DeviceKey.
const std::map<std::string_view, DeviceKey>& DeviceKeys() {
    using engine::RuntimePlatform, engine::ScreenOrientation, engine::NetworkReachability;
    static const std::map<std::string_view, DeviceKey> keys = {
        {"platform",
         [](const ScriptLine& l, DeviceProfile& d, std::string_view v) {
             d.platform = Choose<RuntimePlatform>(l, "platform", v,
                                                  {{"Android", RuntimePlatform::Android},
                                                   {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                   {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                   {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                   {"OSXPlayer", RuntimePlatform::OSXPlayer}});
         }},
        {"language",
         [](const ScriptLine& l, DeviceProfile& d, std::string_view v) { d.language = DeviceLanguage(l, v); }},
        {"width",
         [](const ScriptLine& l, DeviceProfile& d, std::string_view v) { d.width = PositiveInt(l, "width", v); }},
        {"height",
         [](const ScriptLine& l, DeviceProfile& d, std::string_view v) { d.height = PositiveInt(l, "height", v); }},
        {"safe_area", [](const ScriptLine& l, DeviceProfile& d, std::string_view v) { d.safeArea = SafeArea(l, v); }},
        {"orientation",
         [](const ScriptLine& l, DeviceProfile& d, std::string_view v) {
             // The script's landscape stands for LandscapeLeft; no other landscape or portrait
             // variant can be asked for here.
             d.orientation = Choose<ScreenOrientation>(
                 l, "orientation", v,
                 {{"portrait", ScreenOrientation::Portrait}, {"landscape", ScreenOrientation::LandscapeLeft}});
         }},
        {"processors", [](const ScriptLine& l, DeviceProfile& d,
                          std::string_view v) { d.processors = PositiveInt(l, "processors", v); }},
        {"memory_mb", [](const ScriptLine& l, DeviceProfile& d,
                         std::string_view v) { d.memoryMb = PositiveInt(l, "memory_mb", v); }},
        {"locale", [](const ScriptLine& l, DeviceProfile& d, std::string_view v) { d.locale = LocaleCode(l, v); }},
        {"network",
         [](const ScriptLine& l, DeviceProfile& d, std::string_view v) {
             d.network = Choose<NetworkReachability>(l, "network", v,
                                                     {{"wifi", NetworkReachability::ReachableViaLocalAreaNetwork},
                                                      {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
                                                      {"none", NetworkReachability::NotReachable}});
         }},
    };
    return keys;
}

cmd::Action ParseDevice(ScriptLine& line) {
    cmd::Device device;
    // The body runs at least once, so device without any pair fails in Take. When a key is
    // repeated, the later value overwrites the earlier one, since the pairs are applied in order
    // to the same profile.
    do {
        const auto [key, value] = KeyValue(line, line.Take("key=value (platform, language, width, ...)"));
        const auto found = DeviceKeys().find(key);
        if (found == DeviceKeys().end()) line.Fail("no device fact " + ScriptLine::Quoted(key));
        found->second(line, device.profile, value);
    } while (!line.empty());
    return device;
}

// Field names are not checked here; pairs are kept in the order written, repeated ones included.
// As with device, at least one pair is required.
cmd::Action ParseSettings(ScriptLine& line) {
    cmd::Settings settings;
    do {
        settings.fields.push_back(KeyValue(line, line.Take("field=value")));
    } while (!line.empty());
    return settings;
}

// Three forms: prefs set KEY TYPE VALUE, prefs delete KEY and prefs save. Words left over after
// any of them are refused later, by End in ParseCommand.
cmd::Action ParsePrefs(ScriptLine& line) {
    const std::string operation = line.Take("set, delete or save");
    if (operation == "delete") return cmd::PrefsDelete{line.Take("a key")};
    if (operation == "save") return cmd::PrefsSave{};
    if (operation != "set")
        line.Fail("expected prefs set, prefs delete or prefs save, got " + ScriptLine::Quoted(operation));
    cmd::PrefsSet set{line.Take("a key"), {}};
    // Type and value are both taken before the type is judged, so a missing value is reported
    // ahead of an unknown type.
    const std::string type = line.Take("a type (int, float or text)");
    const std::string value = line.Take("a value");
    if (type == "int") {
        const auto number = ScriptLine::Int(value);
        if (!number) line.Fail("expected a whole number, got " + ScriptLine::Quoted(value));
        set.value = *number;
    } else if (type == "float") {
        const auto number = ScriptLine::Number(value);
        // Converting a double outside float's range is undefined behaviour, so 1e39 is refused
        // here rather than cast.
        if (!number || std::abs(*number) > std::numeric_limits<float>::max())
            line.Fail("expected a number, got " + ScriptLine::Quoted(value));
        set.value = static_cast<float>(*number);
    } else if (type == "text") {
        set.value = value;
    } else {
        line.Fail("expected int, float or text, got " + ScriptLine::Quoted(type));
    }
    return set;
}

cmd::Action ParseStart(ScriptLine&) { return cmd::Start{}; }

cmd::Action ParseAwait(ScriptLine& line) {
    // Called for its check alone: downloads is the one word accepted, and the value it maps to is
    // dropped.
    Choose<bool>(line, "await", line.Take("downloads"), {{"downloads", true}});
    return cmd::AwaitDownloads{};
}

cmd::Action ParseRun(ScriptLine& line) {
    // TakeIf consumes nothing unless the word is until, so in run 2.5s the duration is still the
    // next word. The other form is run until scene NAME or run until log TEXT, with an optional
    // timeout and its duration at the end.
    if (!line.TakeIf("until")) return cmd::Run{line.TakeDuration("a duration")};
    cmd::RunUntil until;
    const std::string condition = line.Take("scene or log");
    until.condition = Choose<cmd::RunUntil::Condition>(
        line, "run until", condition,
        {{"scene", cmd::RunUntil::Condition::Scene}, {"log", cmd::RunUntil::Condition::Log}});
    // Choose has already limited condition to scene or log, so anything but scene means log here.
    until.text = line.Take(condition == "scene" ? "a scene name" : "a text");
    if (line.TakeIf("timeout")) until.timeout = line.TakeDuration("the time-out");
    return until;
}

cmd::Action ParseKey(ScriptLine& line) {
    const std::string name = line.Take("a key name (Escape, Space, A, ...)");
    const auto key = engine::EnumParse<engine::KeyCode>(name, true);
    // None is a member of the enumeration but no key to press, so it is refused like an unknown
    // name.
    if (!key || *key == engine::KeyCode::None) line.Fail("no key " + ScriptLine::Quoted(name));
    return cmd::Key{*key};
}

// Press and release build the same action and differ only in its flag.
cmd::Action ParsePress(ScriptLine& line) { return cmd::Press{line.TakePath(), true}; }
cmd::Action ParseRelease(ScriptLine& line) { return cmd::Press{line.TakePath(), false}; }

/// "Type.member", split at the last dot.
std::pair<std::string, std::string> Member(const ScriptLine& line, const std::string& word, std::string_view what) {
    // The last dot separates the member, so a type may contain dots itself: A.B.Run gives A.B and
    // Run. A dot at either end would leave one part empty and is refused.
    const auto dot = word.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
        line.Fail("expected Type." + std::string(what) + ", got " + ScriptLine::Quoted(word));
    return {word.substr(0, dot), word.substr(dot + 1)};
}

// Takes a word that was already read, where TakeFieldPath takes the next one. ParseLet needs this
// form because it learns what its words mean only after taking them.
FieldPath FieldPathOf(const ScriptLine& line, const std::string& word) {
    auto field = FieldPath::Parse(word);
    if (!field) line.Fail("expected Type.field (with .member or [index] after it), got " + ScriptLine::Quoted(word));
    return *field;
}

FieldPath TakeFieldPath(ScriptLine& line) { return FieldPathOf(line, line.Take("Type.field")); }

double TakeNumber(ScriptLine& line, std::string_view what) {
    const std::string word = line.Take(what);
    const auto number = ScriptLine::Number(word);
    if (!number) line.Fail("expected a number, got " + ScriptLine::Quoted(word));
    return *number;
}

// A name that still holds ${...} fails here too, because '$' is not allowed in it. The name of a
// let must therefore be written out plainly.
std::string TakeValueName(ScriptLine& line) {
    const std::string name = line.Take("a value's name");
    if (!ScriptLine::IsValueName(name))
        line.Fail("a value's name is letters, digits and _, got " + ScriptLine::Quoted(name));
    return name;
}

/// "VALUE" or "above|below|at-least|at-most NUMBER".
std::pair<Comparison, std::string> TakeExpected(ScriptLine& line, std::string_view what) {
    // An ordering counts as one only when another word follows. With above 5 the result is that
    // ordering and "5"; with above as the last word, it is the plain value to compare with. The
    // number stays text after the check.
    const std::string word = line.Take(what);
    const auto comparison = Comparison::Parse(word);
    if (!comparison || line.empty()) return {Comparison(), word};
    const std::string number = line.Take("a number");
    if (!ScriptLine::Number(number)) line.Fail("expected a number to compare with, got " + ScriptLine::Quoted(number));
    return {*comparison, number};
}

/// PATH Type.field VALUE, or an ordering and a number in place of VALUE.
cmd::ExpectField TakeFieldCheck(ScriptLine& line) {
    // Members of a braced initializer are evaluated left to right, so the path is taken before the
    // field. As function arguments the two calls could run in either order. Other parsers here
    // rely on the same rule.
    cmd::ExpectField field{line.TakePath(), TakeFieldPath(line), {}, {}};
    std::tie(field.comparison, field.value) = TakeExpected(line, "a value");
    return field;
}

// The optional condition after until is read by the same function as expect field, so both accept
// the same values and orderings.
cmd::Action ParseClick(ScriptLine& line) {
    cmd::Click click{line.TakePath(), std::nullopt};
    if (line.TakeIf("until")) click.until = TakeFieldCheck(line);
    return click;
}

cmd::Action ParseCall(ScriptLine& line) {
    cmd::Call call;
    // Without static the first word must be an object path; with it, path keeps its default. The
    // words after Type.Method, possibly none, become the arguments in the order written.
    if (!line.TakeIf("static")) call.path = line.TakePath();
    std::tie(call.type, call.method) = Member(line, line.Take("Type.Method"), "Method");
    while (!line.empty()) call.args.push_back(FieldText::ParseAny(line.Take("an argument")));
    return call;
}

cmd::Action ParseSet(ScriptLine& line) {
    // The word field is mandatory although it is the only thing that can be set.
    const std::string what = line.Take("field");
    if (what != "field") line.Fail("expected set field, got " + ScriptLine::Quoted(what));
    cmd::SetField set{line.TakePath(), TakeFieldPath(line), {}};
    set.value = line.Take("a value");
    return set;
}

cmd::Action ParseWatch(ScriptLine& line) {
    cmd::Watch watch{line.TakePath(), {}, {}};
    // Read as Type.Event, with the same split at the last dot as in expect raised.
    std::tie(watch.type, watch.event) = Member(line, line.Take("Type.Event"), "Event");
    return watch;
}

// The source is told apart by the number of words. Two words are prefs KEY or PATH Type.field;
// more than two must be a sum or a difference of numbers. The first two are therefore taken before
// either is interpreted.
cmd::Action ParseLet(ScriptLine& line) {
    cmd::Let let{TakeValueName(line), cmd::Let::Sum{}};
    const std::string first = line.Take("where the value comes from (PATH Type.field, prefs KEY, or A + B)");
    const std::string second = line.Take(first == "prefs" ? "a key" : "Type.field, or + or -");
    if (line.empty()) {
        if (first == "prefs") {
            let.source = cmd::Let::FromPrefs{second};
        } else {
            let.source = cmd::Let::FromField{line.PathOf(first), FieldPathOf(line, second)};
        }
        return let;
    }
    // A third word is present, so the first must be a number. A value from an earlier let, as in
    // let N ${A} + 1, is text only once it has been substituted; until then Defer handles the
    // line.
    const auto left = ScriptLine::Number(first);
    if (!left) line.Fail("expected a number to add to, got " + ScriptLine::Quoted(first));
    if (second != "+" && second != "-") line.Fail("expected + or -, got " + ScriptLine::Quoted(second));
    const double right = TakeNumber(line, "a number");
    // A difference is stored as a sum with the sign turned: 5 - 2 becomes Sum{5, -2}.
    let.source = cmd::Let::Sum{*left, second == "+" ? right : -right};
    return let;
}

cmd::Action ParseSwitch(ScriptLine& line) {
    cmd::SceneChange change{cmd::SceneChange::Kind::Switch, line.Take("a scene name"), -1};
    // The duration is optional; when it is left out, the action keeps -1.
    if (line.empty()) return change;
    std::string word = line.Take("a duration");
    auto seconds = ScriptLine::Number(word);
    // Both 0.5 and 0.5s are accepted. Unlike TakeDuration this takes a bare number without a unit,
    // and it knows no frames.
    if (!seconds && word.size() > 1 && word.back() == 's')
        seconds = ScriptLine::Number(word.substr(0, word.size() - 1));
    if (!seconds || *seconds > ScriptLine::kMaxSeconds)
        line.Fail("expected the fade's duration in seconds, got " + ScriptLine::Quoted(word));
    change.duration = static_cast<float>(*seconds);
    return change;
}

// No duration can be given in this form; a further word is refused by End.
cmd::Action ParseSwitchViaEmpty(ScriptLine& line) {
    return cmd::SceneChange{cmd::SceneChange::Kind::SwitchViaEmpty, line.Take("a scene name"), -1};
}

cmd::Action ParseSimulate(ScriptLine& line) {
    return cmd::SceneChange{cmd::SceneChange::Kind::Simulate, line.Take("a transition name"), -1};
}

// The setting decides what follows: debug takes true or false and no advert kind; the others take
// a kind first. Then fill wants a network and an optional creative, ready wants true or false, and
// next wants an outcome.
cmd::Action ParseAds(ScriptLine& line) {
    using Setting = cmd::Ads::Setting;
    cmd::Ads ads;
    ads.setting = Choose<Setting>(
        line, "ads", line.Take("ready, next, fill or debug"),
        {{"ready", Setting::Ready}, {"next", Setting::Next}, {"fill", Setting::Fill}, {"debug", Setting::Debug}});
    if (ads.setting == Setting::Debug) {
        ads.value = line.TakeBool("debug mode") ? "true" : "false";
        return ads;
    }
    ads.kind = Choose<std::string>(line, "an advert kind", line.Take("an advert kind"),
                                   {{"Banner", "Banner"}, {"Interstitial", "Interstitial"}, {"Rewarded", "Rewarded"}});
    if (ads.setting == Setting::Fill) {
        ads.value = line.Take("a network name");
        if (!line.empty()) ads.creative = line.Take("a creative identifier");
        return ads;
    }
    const std::string value = line.Take("a value");
    // Choose serves here both to check the word and to translate it: completed in the script is
    // stored as Completed. Readiness stays text, since ads.value also carries outcomes and network
    // names.
    ads.value = ads.setting == Setting::Ready
                    ? Choose<std::string>(line, "readiness", value, {{"true", "true"}, {"false", "false"}})
                    : Choose<std::string>(line, "an outcome", value,
                                          {{"completed", "Completed"}, {"closed", "Closed"}, {"failed", "Failed"}});
    return ads;
}

// Takes everything that is left, so nothing can follow the fields on a line. An empty list is
// allowed: an event may be given by its name alone.
cmd::FieldList TakeFields(ScriptLine& line) {
    cmd::FieldList fields;
    while (!line.empty()) fields.push_back(KeyValue(line, line.Take("field=value")));
    return fields;
}

cmd::Action ParseAnalytics(ScriptLine& line) {
    Choose<bool>(line, "analytics", line.Take("log"), {{"log", true}});
    cmd::AnalyticsLog log{line.Take("an event name"), TakeFields(line)};
    // Checked on both sides of the '=', after the pairs have been split.
    for (const auto& [name, value] : log.fields)
        if (name.find(';') != std::string::npos || value.find(';') != std::string::npos)
            line.Fail("a field may not contain ';', got " + ScriptLine::Quoted(name + "=" + value));
    return log;
}

cmd::Action ParseRemote(ScriptLine& line) {
    // Works as a fixed keyword: any word but set is a fault, and the mapped value is not used.
    Choose<bool>(line, "remote", line.Take("set"), {{"set", true}});
    cmd::RemoteSet set{line.Take("a key"), {}};
    set.value = line.Take("a value");
    return set;
}

cmd::Action ParseApp(ScriptLine& line) {
    using Kind = cmd::AppEvent::Kind;
    const auto kind = Choose<Kind>(line, "app", line.Take("pause, focus or quit"),
                                   {{"pause", Kind::Pause}, {"focus", Kind::Focus}, {"quit", Kind::Quit}});
    // quit takes no state word, so it returns before TakeBool would ask for one; its flag is
    // simply true. Pause and focus need theirs: app pause true, app focus false.
    if (kind == Kind::Quit) return cmd::AppEvent{kind, true};
    return cmd::AppEvent{kind, line.TakeBool(kind == Kind::Pause ? "paused" : "focused")};
}

cmd::Action ParseDump(ScriptLine& line) {
    // The path is optional, and its absence is kept as a default Dump.
    if (line.empty()) return cmd::Dump{};
    return cmd::Dump{line.TakePath()};
}

// How many times; then, after "args", one word per raise (the last raises, oldest first),
// each a comma list of none|set, one per argument.
cmd::Action ParseExpectRaised(ScriptLine& line) {
    cmd::ExpectRaised raised{line.TakePath(), {}, {}, 0, {}};
    std::tie(raised.type, raised.event) = Member(line, line.Take("Type.Event"), "Event");
    const std::string word = line.Take("how many times");
    const auto count = ScriptLine::Int(word);
    if (!count || *count < 0) line.Fail("a number of raises is 0 or more, got " + ScriptLine::Quoted(word));
    raised.count = *count;
    // The arguments are optional, but once more words follow they must begin with args.
    if (line.empty()) return raised;
    if (!line.TakeIf("args")) line.Fail("expected args after the number of raises");
    do {
        std::vector<bool> none;
        const std::string pattern = line.Take("none|set for each argument, by commas");
        // Goes one step past the last comma, as in SafeArea, so "none," has an empty second piece
        // that Choose refuses. The pattern none,set gives {true, false}: true marks an argument
        // expected to be none.
        for (std::size_t begin = 0; begin <= pattern.size();) {
            const std::size_t comma = std::min(pattern.find(',', begin), pattern.size());
            none.push_back(Choose<bool>(line, "an argument", pattern.substr(begin, comma - begin),
                                        {{"none", true}, {"set", false}}));
            begin = comma + 1;
        }
        raised.args.push_back(std::move(none));
    } while (!line.empty());
    // Fewer patterns than raises are fine, as they describe the last ones; more could not be
    // matched to any raise. The cast is sound because a negative count was refused above.
    if (raised.args.size() > static_cast<std::size_t>(raised.count)) line.Fail("more raises' arguments than raises");
    return raised;
}

// Both limits are inclusive. The expected speed is read through here as well, so a change of the
// range affects expect speed along with near and place.
float TakeDistance(ScriptLine& line) {
    const double distance = TakeNumber(line, "a distance");
    if (!(distance >= 0) || distance > 1e6) line.Fail("a distance is 0 to 1000000 units");
    return static_cast<float>(distance);
}

// Pedals and wheel run -1..1.
float TakeControl(ScriptLine& line, std::string_view what) {
    const double value = TakeNumber(line, what);
    if (!(value >= -1 && value <= 1)) line.Fail(std::string(what) + " runs from -1 to 1");
    return static_cast<float>(value);
}

// Two forms: drive to PATH with an optional timeout, or the controls in a fixed order, as in drive
// throttle 1 steer -0.5 brake 0.2 for 3s. Only brake may be left out; a word out of order is
// reported as the missing one.
cmd::Action ParseDrive(ScriptLine& line) {
    if (line.TakeIf("to")) {
        cmd::DriveTo to{line.TakePath(), {}};
        if (line.TakeIf("timeout")) to.timeout = line.TakeDuration("the time-out");
        return to;
    }
    cmd::Drive drive;
    if (!line.TakeIf("throttle")) line.Fail("expected drive to PATH, or drive throttle T steer S [brake B] for TIME");
    drive.throttle = TakeControl(line, "the throttle");
    if (!line.TakeIf("steer")) line.Fail("expected steer S after the throttle");
    drive.steer = TakeControl(line, "the steering");
    // The sign of the brake is dropped, so brake -0.5 is the same as brake 0.5.
    if (line.TakeIf("brake")) drive.brake = std::abs(TakeControl(line, "the brake"));
    if (!line.TakeIf("for")) line.Fail("expected for TIME");
    drive.duration = line.TakeDuration("how long");
    return drive;
}

// The object to move comes first, then the target after near, then the distance.
cmd::Action ParsePlace(ScriptLine& line) {
    auto path = line.TakePath();
    if (!line.TakeIf("near")) line.Fail("expected place PATH near PATH2 DISTANCE");
    auto target = line.TakePath();
    return cmd::Place{std::move(path), std::move(target), TakeDistance(line)};
}

// Maps the word after expect to the function that reads the rest. Entries have the same signature
// as those of Commands, so a larger parser can be named directly and a short one written in place.
// End still runs after them, so they need not check for extra words.
const std::map<std::string_view, Parser>& Expectations() {
    static const std::map<std::string_view, Parser> table = {
        {"scene", [](ScriptLine& l) -> cmd::Action { return cmd::ExpectScene{l.Take("a scene name")}; }},
        {"loading", [](ScriptLine& l) -> cmd::Action { return cmd::ExpectLoading{l.TakeBool("loading")}; }},
        {"log", [](ScriptLine& l) -> cmd::Action { return cmd::ExpectLog{l.Take("a text")}; }},
        {"no-log",
         [](ScriptLine& l) -> cmd::Action {
             cmd::ExpectNoLog noLog{l.Take("a text")};
             // The word after is optional and simply sets the flag; without it the flag is false.
             noLog.after = l.TakeIf("after");
             return noLog;
         }},
        {"analytics",
         [](ScriptLine& l) -> cmd::Action {
             cmd::ExpectAnalytics expect{l.Take("an event name"), {}};
             expect.fields = TakeFields(l);
             return expect;
         }},
        {"no-analytics",
         [](ScriptLine& l) -> cmd::Action {
             cmd::ExpectNoAnalytics expect{l.Take("an event name"), false};
             expect.after = l.TakeIf("after");
             return expect;
         }},
        {"prefs",
         [](ScriptLine& l) -> cmd::Action {
             cmd::ExpectPrefs prefs{l.Take("a key"), {}, {}};
             std::tie(prefs.comparison, prefs.value) = TakeExpected(l, "a value (or absent)");
             // The bare word absent becomes an empty optional, meaning that the key should not
             // exist. After an ordering the value has already passed as a number, so it cannot be
             // this word.
             if (prefs.comparison.IsEqual() && prefs.value == "absent") prefs.value.reset();
             return prefs;
         }},
        {"absent", [](ScriptLine& l) -> cmd::Action { return cmd::ExpectAbsent{l.TakePath()}; }},
        {"enabled",
         [](ScriptLine& l) -> cmd::Action {
             // The last member is a placeholder that the next line overwrites with the word from
             // the script.
             cmd::ExpectEnabled enabled{l.TakePath(), l.Take("a component type"), true};
             enabled.enabled = l.TakeBool("enabled");
             return enabled;
         }},
        {"saves",
         [](ScriptLine& l) -> cmd::Action {
             const std::string word = l.Take("a number of saves");
             const auto count = ScriptLine::Int(word);
             if (!count || *count < 0) l.Fail("a number of saves is 0 or more, got " + ScriptLine::Quoted(word));
             return cmd::ExpectSaves{*count};
         }},
        {"raised", ParseExpectRaised},
        {"active",
         [](ScriptLine& l) -> cmd::Action {
             auto path = l.TakePath();
             return cmd::ExpectActive{std::move(path), l.TakeBool("active")};
         }},
        {"text",
         [](ScriptLine& l) -> cmd::Action {
             auto path = l.TakePath();
             return cmd::ExpectText{std::move(path), l.Take("a text")};
         }},
        {"field", [](ScriptLine& l) -> cmd::Action { return TakeFieldCheck(l); }},
        {"near",
         [](ScriptLine& l) -> cmd::Action {
             auto path = l.TakePath();
             auto target = l.TakePath();
             return cmd::ExpectNear{std::move(path), std::move(target), TakeDistance(l)};
         }},
        {"speed",
         [](ScriptLine& l) -> cmd::Action {
             // One of the two words is required. The second TakeIf runs only when above did not
             // match, so exactly one word is consumed.
             const bool above = l.TakeIf("above");
             if (!above && !l.TakeIf("below")) l.Fail("expected speed below V or speed above V");
             return cmd::ExpectSpeed{TakeDistance(l), above};
         }},
        {"sound", ParseExpectSound},
        {"volume", ParseExpectVolume},
        {"vibrated", ParseExpectVibrated},
        {"audio-level", ParseExpectAudioLevel},
        {"ghost", ParseExpectGhost},
        {"replay", ParseExpectReplay},
        {"best-run", ParseExpectBestRun},
        {"timescale",
         [](ScriptLine& l) -> cmd::Action {
             const std::string word = l.Take("a time scale");
             const auto scale = ScriptLine::Number(word);
             // Zero is allowed, for a stopped clock; the upper limit of 100 is inclusive.
             if (!scale || *scale < 0 || *scale > 100)
                 l.Fail("expected a time scale (0 to 100), got " + ScriptLine::Quoted(word));
             return cmd::ExpectTimescale{static_cast<float>(*scale)};
         }},
    };
    return table;
}

cmd::Action ParseExpect(ScriptLine& line) {
    const std::string what = line.Take("what to expect (scene, log, prefs, ...)");
    const auto found = Expectations().find(what);
    if (found == Expectations().end()) line.Fail("cannot expect " + ScriptLine::Quoted(what));
    return found->second(line);
}

cmd::Action ParseScreenshot(ScriptLine& line) { return cmd::Screenshot{line.Take("a PNG file name")}; }

/// Where a command may stand relative to the start of the game.
enum class Timing { Any, BeforeStart, Starts, Runs, NeedsStart };

// Pairs the function that reads a command's words with its place relative to the start, so that
// parsing and the order check share one entry.
struct Command {
    Parser parse;
    Timing timing;
};

// Every command a line may begin with. Besides start, both commands marked Runs, run and drive,
// put the game in motion, so what NeedsStart may follow any of the three. The map is static, so
// references to its entries stay valid after the call.
const std::map<std::string_view, Command>& Commands() {
    static const std::map<std::string_view, Command> table = {
        {"device", {ParseDevice, Timing::BeforeStart}},
        {"settings", {ParseSettings, Timing::BeforeStart}},
        {"prefs", {ParsePrefs, Timing::Any}},
        {"start", {ParseStart, Timing::Starts}},
        {"run", {ParseRun, Timing::Runs}},
        {"await", {ParseAwait, Timing::NeedsStart}},
        {"key", {ParseKey, Timing::Any}},
        {"keydown", {ParseKeyDown, Timing::Any}},
        {"keyup", {ParseKeyUp, Timing::Any}},
        {"pointer", {ParsePointer, Timing::NeedsStart}},
        {"click", {ParseClick, Timing::NeedsStart}},
        {"press", {ParsePress, Timing::NeedsStart}},
        {"release", {ParseRelease, Timing::NeedsStart}},
        {"tap", {ParseTap, Timing::NeedsStart}},
        {"call", {ParseCall, Timing::NeedsStart}},
        {"set", {ParseSet, Timing::NeedsStart}},
        {"watch", {ParseWatch, Timing::NeedsStart}},
        {"let", {ParseLet, Timing::Any}},
        {"switch", {ParseSwitch, Timing::NeedsStart}},
        {"switch-via-empty", {ParseSwitchViaEmpty, Timing::NeedsStart}},
        {"simulate", {ParseSimulate, Timing::NeedsStart}},
        {"ads", {ParseAds, Timing::Any}},
        {"bridge", {ParseBridge, Timing::Any}},
        {"analytics", {ParseAnalytics, Timing::NeedsStart}},
        {"remote", {ParseRemote, Timing::BeforeStart}},
        {"app", {ParseApp, Timing::NeedsStart}},
        {"expect", {ParseExpect, Timing::Any}},
        {"dump", {ParseDump, Timing::Any}},
        {"screenshot", {ParseScreenshot, Timing::NeedsStart}},
        {"drive", {ParseDrive, Timing::Runs}},
        {"place", {ParsePlace, Timing::NeedsStart}},
        {"point", {ParsePoint, Timing::NeedsStart}},
    };
    return table;
}

// Takes the first word as a side effect, so the line passed in must still stand at its beginning;
// the parser that is returned expects the words after it.
const Command& CommandOf(ScriptLine& line) {
    const std::string verb = line.Take("a command");
    const auto found = Commands().find(verb);
    if (found == Commands().end()) line.Fail("unknown command " + ScriptLine::Quoted(verb));
    return found->second;
}

// Only a change of the network or of the screen may come after the start.
Timing TimingOf(const Command& command, const cmd::Action& action) {
    // get_if gives null for any other action, WithValues included, so those keep the timing from
    // the table.
    const auto* device = std::get_if<cmd::Device>(&action);
    return device && device->profile.OnlyRunningFacts() ? Timing::Any : command.timing;
}

// Carries the state from line to line through started. Starts and Runs both set it, but only
// Starts objects to finding it set: run may be repeated, while start after a run is a fault.
void CheckOrder(const ScriptLine& line, Timing timing, bool& started) {
    switch (timing) {
        case Timing::BeforeStart:
            if (started)
                line.Fail(
                    "device, settings and remote set come before start (or the first run); only network, width, "
                    "height, orientation and safe_area may change later");
            break;
        case Timing::Starts:
            if (started) line.Fail("the game has already started (by start or the first run)");
            started = true;
            break;
        case Timing::Runs:
            started = true;
            break;
        case Timing::NeedsStart:
            if (!started) line.Fail("needs the running game: put start (or a run) before it");
            break;
        case Timing::Any:
            break;
    }
}

/// Reads a line that uses values: its command and, for a let, the name it gives; the rest
/// is read when it plays. Every value it uses must come from a let above it.
cmd::Action Defer(ScriptLine line, const std::set<std::string, std::less<>>& lets, std::string& letName) {
    // ValueNames throws for a malformed ${...} as well, so the form is checked now even though the
    // values are known only later.
    for (const auto& name : line.ValueNames())
        if (!lets.contains(name)) line.Fail("no let before this line gives the value " + name);
    // Words are taken from a second copy, so the first remains whole for messages and checks.
    ScriptLine words = line;
    if (words.Take("a command") == "let") letName = TakeValueName(words);
    return cmd::WithValues{};
}

}  // namespace

ParsedScript ScriptParser::Parse(std::string_view text) {
    ParsedScript script;
    // Names given by the lets read so far. One is added only after its own line has passed, so let
    // N ${N} + 1 needs an earlier let of N.
    std::set<std::string, std::less<>> lets;
    bool started = false;
    int number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        // Without a further newline, find gives npos and substr takes the rest, so the last line
        // needs no line end.
        const std::string_view lineText = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Counted before the line is looked at, so blank and comment lines keep the numbers in
        // step with the script.
        ++number;
        try {
            ScriptLine line(number, lineText);
            if (line.empty()) continue;
            // CommandOf consumes a word, and ParseCommand has to read the line from its start, so
            // the lookup works on a copy. An unknown command is thus reported before any value is
            // looked at.
            ScriptLine verb = line;
            const Command& command = CommandOf(verb);
            std::string letName;
            cmd::Action action = line.ValueNames().empty() ? ParseCommand(line) : Defer(line, lets, letName);
            // Comes after parsing because TimingOf looks into the device action. A line that fails
            // to parse never gets here and leaves started unchanged.
            CheckOrder(line, TimingOf(command, action), started);
            // Defer has already set letName for a let that uses values; for one read in full the
            // name comes from the action, which must be read before it is moved below.
            if (const auto* let = std::get_if<cmd::Let>(&action)) letName = let->name;
            if (!letName.empty()) lets.insert(letName);
            script.commands.push_back({number, line.text(), std::move(action)});
        } catch (const ScriptError& error) {
            // The fault is kept and the loop continues, so one pass can report several lines. The
            // failed line adds no command.
            script.errors.push_back(error);
        }
    }
    return script;
}

// Expects a line from which nothing has been taken. End runs here once for all commands, which is
// why a parser may stop after its last word without looking for more.
cmd::Action ScriptParser::ParseCommand(ScriptLine& line) {
    cmd::Action action = CommandOf(line).parse(line);
    line.End();
    return action;
}

}  // namespace app
