/*
 * Checks the script parser alone, without a session: Parse turns text into commands and errors,
 * both carrying line numbers. The first half feeds faulty scripts and compares the line and part
 * of the message. The second half parses good scripts through ParseClean, which reports unexpected
 * errors, and reads single commands with As. Commands are addressed by their index, which counts
 * parsed commands from 0, while line numbers count from 1 and include blank, comment and faulty
 * lines.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptParser.hpp"

namespace {

using app::Duration;
using app::ParsedScript;
using app::ScriptParser;
namespace cmd = app::cmd;

// Gives the command at `index` as a T. The reference points into `script`, so the script has to be
// a named variable that outlives it. A bad index or another kind of command throws, which fails
// the test at once and avoids reading through a null pointer.
template <typename T>
const T& As(const ParsedScript& script, std::size_t index) {
    const auto* action = std::get_if<T>(&script.commands.at(index).action);
    if (!action) throw std::runtime_error("command " + std::to_string(index) + " is of another kind");
    return *action;
}

ParsedScript ParseClean(const std::string& text) {
    ParsedScript script = ScriptParser::Parse(text);
    // ADD_FAILURE does not stop the test, so all the errors are listed and the script is still
    // returned. Commands missing after such an error shift the later indexes, so the first failure
    // reported is the one to look at.
    for (const auto& error : script.errors) ADD_FAILURE() << "line " << error.line() << ": " << error.what();
    return script;
}

// --- faults: every faulty line is reported with its number, the others still parse ---

struct Fault {
    const char* script;
    int line;
    const char* message;  ///< a part of the reported message
};

const Fault kFaults[] = {
    {"frobnicate", 1, "unknown command \"frobnicate\""},
    {"# comment\n\nrun 1s\nRun 1s", 4, "unknown command \"Run\""},
    {"run", 1, "expected a duration"},
    {"run 2.5", 1, "a unit (s or frames) after 2.5"},
    {"run 2.5 minutes", 1, "expected s or frames after 2.5, got \"minutes\""},
    {"run -1s", 1, "cannot be negative"},
    {"run 1.5 frames", 1, "whole"},
    {"run nan s", 1, "as 2.5s or 30 frames, got \"nan\""},
    {"run infs", 1, "as 2.5s or 30 frames"},
    {"run 100000s", 1, "at most a day"},
    {"run 20000000 frames", 1, "at most ten million frames"},
    {"run 1s 2s", 1, "unexpected \"2s\""},
    {"run until scene", 1, "expected a scene name"},
    {"run until weather sunny", 1, "expected run until scene|log, got \"weather\""},
    {"run until log \"x\" timeout", 1, "expected the time-out"},
    {"run until log \"x\" after 2s", 1, "unexpected \"after\""},
    {"expect log \"unclosed", 1, "quoted text is not closed"},
    {"device", 1, "expected key=value"},
    {"device platform", 1, "expected key=value, got \"platform\""},
    {"device platform=Amiga", 1, "expected platform Android|IPhonePlayer|LinuxPlayer|WindowsPlayer|OSXPlayer"},
    {"device platform=LinuxEditor", 1, "got \"LinuxEditor\""},
    {"device colour=red", 1, "no device fact \"colour\""},
    {"device width=0", 1, "width is a whole number above 0"},
    {"device height=12.5", 1, "height is a whole number above 0"},
    {"device language=Klingon", 1, "expected a language name"},
    {"device safe_area=0,0,100", 1, "safe_area=x,y,width,height"},
    {"device safe_area=0,0,100,100,5", 1, "safe_area=x,y,width,height"},
    {"device safe_area=0,0,-1,100", 1, "safe_area=x,y,width,height"},
    {"device orientation=sideways", 1, "expected orientation portrait|landscape"},
    {"device network=5g", 1, "expected network wifi|carrier|none"},
    {"settings", 1, "expected field=value"},
    {"settings =5", 1, "expected key=value"},
    {"prefs", 1, "expected set, delete or save"},
    {"prefs put K int 1", 1, "expected prefs set, prefs delete or prefs save"},
    {"prefs set K int", 1, "expected a value"},
    {"prefs set K long 1", 1, "expected int, float or text"},
    {"prefs set K int 1.5", 1, "expected a whole number"},
    {"prefs set K int 99999999999", 1, "expected a whole number"},
    {"prefs set K float 1e40", 1, "expected a number"},
    {"prefs delete", 1, "expected a key"},
    {"key", 1, "expected a key name"},
    {"key Hyperspace", 1, "no key \"Hyperspace\""},
    {"key None", 1, "no key \"None\""},
    {"start\nclick", 2, "expected an object path"},
    {"start\nclick A//B", 2, "not an object path"},
    {"start\nclick /A", 2, "not an object path"},
    {"start\nclick A until", 2, "expected an object path"},
    {"start\nclick A until B Probe", 2, "expected Type.field"},
    {"start\nclick A until B Probe.clicks", 2, "expected a value"},
    {"start\nclick A until B Probe.clicks above many", 2, "expected a number to compare with"},
    {"start\ncall A/B", 2, "expected Type.Method"},
    {"start\ncall A/B Method", 2, "expected Type.Method, got \"Method\""},
    {"start\ncall A/B Type.", 2, "expected Type.Method"},
    {"start\nswitch", 2, "expected a scene name"},
    {"start\nswitch level1 soon", 2, "the fade's duration in seconds"},
    {"start\nsimulate", 2, "expected a transition name"},
    {"ads ready Popup true", 1, "expected an advert kind Banner|Interstitial|Rewarded"},
    {"ads ready Banner maybe", 1, "expected readiness true|false"},
    {"ads next Rewarded skipped", 1, "expected an outcome completed|closed|failed"},
    {"ads show Banner", 1, "expected ads ready|next|fill|debug"},
    {"ads fill Rewarded", 1, "expected a network name"},
    {"ads fill Rewarded Net creative more", 1, "unexpected \"more\""},
    {"ads debug maybe", 1, "expected true or false for debug mode"},
    {"start\napp", 2, "expected pause, focus or quit"},
    {"start\napp pause", 2, "expected paused (true or false)"},
    {"start\napp focus yes", 2, "expected true or false for focused, got \"yes\""},
    {"start\napp quit now", 2, "unexpected \"now\""},
    {"expect", 1, "expected what to expect"},
    {"expect nothing", 1, "cannot expect \"nothing\""},
    {"expect prefs K", 1, "expected a value (or absent)"},
    {"expect active A", 1, "expected active (true or false)"},
    {"expect text A", 1, "expected a text"},
    {"expect field A Camera", 1, "expected Type.field"},
    {"expect field A Camera.fov", 1, "expected a value"},
    {"expect timescale fast", 1, "expected a time scale"},
    {"expect timescale -1", 1, "expected a time scale"},
    {"expect scene A B", 1, "unexpected \"B\""},
    {"dump A B", 1, "unexpected \"B\""},
    {"start\nanalytics send X", 2, "expected analytics log, got \"send\""},
    {"start\nanalytics log X level", 2, "expected key=value, got \"level\""},
    {"start\nanalytics log X a=1;b=2", 2, "a field may not contain ';'"},
    {"remote set K", 1, "expected a value"},
    {"expect analytics", 1, "expected an event name"},
    {"expect no-analytics X later", 1, "unexpected \"later\""},
    // Order around the start of the game.
    {"start\ndevice platform=Android", 2, "device, settings and remote set come before start"},
    {"start\ndevice width=800 language=German", 2, "device, settings and remote set come before start"},
    {"run 1 frame\nsettings transition_duration=1", 2, "device, settings and remote set come before start"},
    {"device network=none\nstart\nstart", 3, "already started"},
    {"run 1s\nstart", 2, "already started"},
    {"click A", 1, "needs the running game"},
    {"press A", 1, "needs the running game"},
    {"tap A", 1, "needs the running game"},
    {"start\ntap", 2, "expected an object path"},
    {"start\ntap A 0", 2, "expected a number of taps from 1 to 100, not \"0\""},
    {"start\ntap A 101", 2, "expected a number of taps from 1 to 100"},
    {"start\ntap A twice", 2, "expected a number of taps from 1 to 100, not \"twice\""},
    {"start\ntap A 2 3", 2, "unexpected \"3\""},
    {"start\nrelease", 2, "expected an object path"},
    {"call A T.M", 1, "needs the running game"},
    {"switch level1", 1, "needs the running game"},
    {"app pause true", 1, "needs the running game"},
    {"analytics log X", 1, "needs the running game"},
    {"start\nremote set K 1", 2, "device, settings and remote set come before start"},
    {"drive", 1, "expected drive to PATH, or drive throttle"},
    {"drive throttle 2 steer 0 for 1s", 1, "the throttle runs from -1 to 1"},
    {"drive throttle 1 steer 0", 1, "expected for TIME"},
    {"drive throttle 1 for 1s", 1, "expected steer S"},
    {"drive to", 1, "expected an object path"},
    {"start\nplace A B 1", 2, "expected place PATH near PATH2 DISTANCE"},
    {"start\nplace A near B -1", 2, "a distance is 0 to 1000000 units"},
    {"place A near B 1", 1, "needs the running game"},
    {"expect near A B", 1, "expected a distance"},
    {"expect speed 5", 1, "expected speed below V or speed above V"},
};

TEST(ScriptParser, NamesTheLineAndTheFault) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.script);
        const ParsedScript script = ScriptParser::Parse(fault.script);
        // The count comes first because errors[0] would not exist for a script that parsed
        // cleanly. A wrong count ends the whole test, while a wrong line or message lets the
        // remaining rows run.
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0].line(), fault.line);
        EXPECT_THAT(script.errors[0].what(), ::testing::HasSubstr(fault.message));
    }
}

TEST(ScriptParser, ReportsEveryFaultyLineAndKeepsTheRest) {
    const ParsedScript script = ScriptParser::Parse("start\r\nbogus 1\r\nrun 1s\r\nrun 2 hours\r\n# done\r\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line(), 2);
    EXPECT_EQ(script.errors[1].line(), 4);
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[1].line, 3);
}

TEST(ScriptParser, SurvivesTextThatIsNotAScript) {
    std::string noise;
    // 7919 is odd, so 256 steps in a row reach every byte value once, and 4096 steps do so 16
    // times. The noise thus holds zero bytes, quotes and line breaks, yet is the same on every
    // run.
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 256);
    // The length is given because a string built from the literal alone would stop at its first
    // zero byte. The text ends on a quote with nothing after it.
    noise += std::string("\0\0\"", 3);
    const ParsedScript script = ScriptParser::Parse(noise);
    EXPECT_FALSE(script.errors.empty());
    // Empty text is a valid script with no commands, and lines of blanks or comments are no faults
    // either.
    EXPECT_TRUE(ScriptParser::Parse("").commands.empty());
    EXPECT_TRUE(ScriptParser::Parse("\n\n   \n# only comments # here\n").errors.empty());
}

// --- what parses, and into what ---

TEST(ScriptParser, WordsQuotesAndComments) {
    const ParsedScript script = ParseClean(
        "  expect log \"Loaded scene  MainMenu\"   # two blanks are kept\n"
        "expect log \"# not a comment\"\n"
        "expect log \"say \\\"hi\\\" \\\\ done\"\n"
        "expect text Menu/Title \"\"\n"
        "settings first_scene_name=\"Main Menu\"\n");
    EXPECT_EQ(As<cmd::ExpectLog>(script, 0).text, "Loaded scene  MainMenu");
    // The kept text of a command is the line without its outer blanks and its comment, but with
    // the quotes as written.
    EXPECT_EQ(script.commands[0].text, "expect log \"Loaded scene  MainMenu\"");
    EXPECT_EQ(As<cmd::ExpectLog>(script, 1).text, "# not a comment");
    EXPECT_EQ(As<cmd::ExpectLog>(script, 2).text, "say \"hi\" \\ done");
    // Empty quotes count as a given, empty text; leaving the word out is a fault, as the "expect
    // text A" row above shows.
    EXPECT_EQ(As<cmd::ExpectText>(script, 3).text, "");
    EXPECT_EQ(As<cmd::Settings>(script, 4).fields.at(0),
              (std::pair<std::string, std::string>{"first_scene_name", "Main Menu"}));
}

// `words` is what follows run, and `frames` is the length expected at `fps` frames a second.
struct TimeCase {
    const char* words;
    double fps;
    std::int64_t frames;
};

TEST(ScriptParser, TimesInSecondsOrFrames) {
    // Seconds are multiplied by the rate: 2.5 at 60 gives 150, and 1 at 30 gives 30. 0.01s is only
    // 0.6 of a frame and must come out as 1, not 0, while 0s stays 0. The blank before the unit is
    // optional, and an exponent is read as part of the number: 1e1s is 10 seconds.
    const TimeCase cases[] = {
        {"2.5s", 60, 150},  {"2.5 s", 60, 150},  {"0.5s", 60, 30},  {"0.1s", 60, 6},
        {"0.01s", 60, 1},   {"0s", 60, 0},       {"1s", 30, 30},    {"30 frames", 60, 30},
        {"1 frame", 60, 1}, {"0 frames", 60, 0}, {"1e1s", 60, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const ParsedScript script = ParseClean(std::string("run ") + c.words);
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(As<cmd::Run>(script, 0).duration.Frames(c.fps), c.frames);
    }
}

TEST(ScriptParser, RunUntilTakesAnOptionalTimeout) {
    const ParsedScript script = ParseClean(
        "run until scene MainMenu\nrun until log \"Ads ready\" timeout 300 frames\nrun until scene X timeout 2s");
    const auto& scene = As<cmd::RunUntil>(script, 0);
    EXPECT_EQ(scene.condition, cmd::RunUntil::Condition::Scene);
    EXPECT_EQ(scene.text, "MainMenu");
    // No time-out is given on this line, so the default applies: 10 seconds at 60 frames a second.
    EXPECT_EQ(scene.timeout.Frames(60), 600) << "10 s by default";
    const auto& log = As<cmd::RunUntil>(script, 1);
    EXPECT_EQ(log.condition, cmd::RunUntil::Condition::Log);
    EXPECT_EQ(log.text, "Ads ready");
    // The unit is kept, so 300 frames are not taken for seconds, which would be 18000 frames at
    // this rate.
    EXPECT_EQ(log.timeout.unit, Duration::Unit::Frames);
    EXPECT_EQ(log.timeout.Frames(60), 300);
    EXPECT_EQ(As<cmd::RunUntil>(script, 2).timeout.Frames(60), 120);
}

TEST(ScriptParser, DeviceFacts) {
    // Index 4 is the start line, so the device lines have the indexes 0 to 3, then 5 and 6. The
    // last two come after the start and may give only facts that can change during play.
    const ParsedScript script = ParseClean(
        "device platform=Android language=Ukrainian width=1080 height=2400 safe_area=0,80.5,1080,2240\n"
        "device orientation=landscape processors=4 memory_mb=2048 network=carrier\n"
        "device language=Hindi\n"
        "device language=ChineseSimplified\n"
        "start\n"
        "device network=none\n"
        "device orientation=landscape width=2340 height=1080 safe_area=80,0,2180,1080\n");
    const auto& first = As<cmd::Device>(script, 0).profile;
    EXPECT_EQ(first.platform, engine::RuntimePlatform::Android);
    EXPECT_EQ(first.language, engine::SystemLanguage::Ukrainian);
    EXPECT_EQ(first.width, 1080);
    EXPECT_EQ(first.height, 2400);
    EXPECT_EQ(first.safeArea, (engine::Rect{0, 80.5f, 1080, 2240}));
    // A fact the line does not give stays empty, which is how it differs from one that was set.
    EXPECT_FALSE(first.orientation);
    const auto& second = As<cmd::Device>(script, 1).profile;
    // The script knows only portrait and landscape; landscape is taken as the left-hand one.
    EXPECT_EQ(second.orientation, engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(second.processors, 4);
    EXPECT_EQ(second.memoryMb, 2048);
    EXPECT_EQ(second.network, engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Hindi is accepted as a language name but ends up as Unknown, whereas a name that is no
    // language, such as Klingon in the fault table, is an error.
    EXPECT_EQ(As<cmd::Device>(script, 2).profile.language, engine::SystemLanguage::Unknown)
        << "a language devices do not report";
    EXPECT_EQ(As<cmd::Device>(script, 3).profile.language, engine::SystemLanguage::ChineseSimplified);
    EXPECT_TRUE(As<cmd::Device>(script, 5).profile.OnlyRunningFacts());
    const auto& turned = As<cmd::Device>(script, 6).profile;
    EXPECT_TRUE(turned.OnlyRunningFacts()) << "the screen may change while the game runs";
    EXPECT_EQ(turned.safeArea, (engine::Rect{80, 0, 2180, 1080}));
    // This line also gives platform and language, which are fixed once the game has started. One
    // such fact is enough to refuse a whole line after start, as the width=800 language=German row
    // above shows.
    EXPECT_FALSE(first.OnlyRunningFacts());
}

TEST(ScriptParser, PrefsValuesKeepTheirType) {
    const ParsedScript script = ParseClean(
        "prefs set RACE_COINS_PATH int -500\nprefs set ZUVMainVolume float 0.8\nprefs set Name text \"a b\"\n"
        "prefs delete Name\nexpect prefs Name absent\nexpect prefs RACE_COINS_PATH -500");
    // std::get throws if the variant holds another type, so these lines check the type along with
    // the value.
    EXPECT_EQ(std::get<int>(As<cmd::PrefsSet>(script, 0).value), -500);
    EXPECT_EQ(std::get<float>(As<cmd::PrefsSet>(script, 1).value), 0.8f);
    EXPECT_EQ(std::get<std::string>(As<cmd::PrefsSet>(script, 2).value), "a b");
    EXPECT_EQ(As<cmd::PrefsDelete>(script, 3).key, "Name");
    // The word absent gives an empty value, which asks for a key that is not stored.
    EXPECT_FALSE(As<cmd::ExpectPrefs>(script, 4).value);
    // The expected value stays text here, since the line does not say which type the preference
    // has.
    EXPECT_EQ(As<cmd::ExpectPrefs>(script, 5).value, "-500");
}

TEST(ScriptParser, CommandsOfTheRunningGame) {
    // There are no blank or comment lines here, so a command's index is its line number less one.
    // A line put in the middle shifts the indexes of all the checks below it, so new commands are
    // best added at the end. The lines after app quit show that the parser does not stop there.
    const ParsedScript script = ParseClean(
        "start\n"
        "key escape\n"
        "click \"Canvas/Main Menu/Play\"\n"
        "call Garage Garage.Select 2 true \"\\\"2\\\"\" [1,2] car\n"
        "switch level1 0.25\n"
        "switch level1 1s\n"
        "switch-via-empty MainMenu\n"
        "simulate Offer\n"
        "app pause true\n"
        "app quit\n"
        "expect field Garage Garage.speed 1.5\n"
        "dump\n"
        "dump Canvas/Menu\n"
        "drive throttle 1 steer -0.5 brake 0.3 for 2s\n"
        "drive to @Garage/Spawn timeout 10s\n"
        "place Car near Money 2.5\n"
        "expect near Car Money 3\n"
        "expect speed below 5\n"
        "expect speed above 10\n"
        "press Canvas/GameUI/GasButton\n"
        "release \"Canvas/Game UI/Gas\"\n"
        "tap Canvas/HiddenSpot 6\n"
        "tap \"Canvas/Hidden Spot\"\n");
    EXPECT_EQ(As<cmd::Key>(script, 1).key, engine::KeyCode::Escape) << "key names ignore case";
    EXPECT_EQ(As<cmd::Click>(script, 2).path.text(), "Canvas/Main Menu/Play");
    const auto& call = As<cmd::Call>(script, 3);
    EXPECT_EQ(call.type, "Garage");
    EXPECT_EQ(call.method, "Select");
    // Arguments are read as JSON where that works: 2 is a number, true a boolean and [1,2] a list.
    // A word that is not JSON, such as car, becomes a string. To pass the string "2" and not the
    // number, the quotes have to be part of the word, hence the escaped ones inside the outer
    // pair.
    EXPECT_EQ(call.args, (std::vector<nlohmann::json>{2, true, "2", {1, 2}, "car"}));
    const auto& change = As<cmd::SceneChange>(script, 4);
    EXPECT_EQ(change.kind, cmd::SceneChange::Kind::Switch);
    EXPECT_EQ(change.scene, "level1");
    // A bare number is taken as seconds, so 0.25 needs no unit, and 1s on the next line is read
    // the same way.
    EXPECT_FLOAT_EQ(change.duration, 0.25f);
    EXPECT_FLOAT_EQ(As<cmd::SceneChange>(script, 5).duration, 1.0f);
    EXPECT_EQ(As<cmd::SceneChange>(script, 6).kind, cmd::SceneChange::Kind::SwitchViaEmpty);
    // With no fade time on the line the duration is -1, which a script cannot confuse with a fade
    // of 0 seconds.
    EXPECT_FLOAT_EQ(As<cmd::SceneChange>(script, 6).duration, -1.0f);
    EXPECT_EQ(As<cmd::SceneChange>(script, 7).kind, cmd::SceneChange::Kind::Simulate);
    EXPECT_EQ(As<cmd::AppEvent>(script, 8).kind, cmd::AppEvent::Kind::Pause);
    EXPECT_TRUE(As<cmd::AppEvent>(script, 8).value);
    EXPECT_EQ(As<cmd::AppEvent>(script, 9).kind, cmd::AppEvent::Kind::Quit);
    const auto& field = As<cmd::ExpectField>(script, 10);
    EXPECT_EQ(field.field.type(), "Garage");
    // Type.field is split at the dot, and the two parts are kept apart from the object path.
    EXPECT_EQ(field.field.field(), "speed");
    EXPECT_EQ(field.value, "1.5");
    // A dump without a path leaves it empty, in contrast to the next line, which names
    // Canvas/Menu.
    EXPECT_FALSE(As<cmd::Dump>(script, 11).path);
    EXPECT_EQ(As<cmd::Dump>(script, 12).path->text(), "Canvas/Menu");
    const auto& drive = As<cmd::Drive>(script, 13);
    EXPECT_FLOAT_EQ(drive.throttle, 1);
    EXPECT_FLOAT_EQ(drive.steer, -0.5f);
    // The brake comes between steer and for on this line. The values are fractions, and the fault
    // table shows that a throttle outside -1 to 1 is refused.
    EXPECT_FLOAT_EQ(drive.brake, 0.3f);
    EXPECT_EQ(drive.duration.Frames(60), 120);
    // The leading @ stays in the path's text; parsing the line does not look the object up.
    EXPECT_EQ(As<cmd::DriveTo>(script, 14).target.text(), "@Garage/Spawn");
    EXPECT_EQ(As<cmd::DriveTo>(script, 14).timeout.Frames(60), 600);
    EXPECT_EQ(As<cmd::Place>(script, 15).target.text(), "Money");
    EXPECT_FLOAT_EQ(As<cmd::Place>(script, 15).distance, 2.5f);
    EXPECT_FLOAT_EQ(As<cmd::ExpectNear>(script, 16).distance, 3);
    EXPECT_FLOAT_EQ(As<cmd::ExpectSpeed>(script, 17).kmh, 5);
    // Both forms give the same command, and only this flag tells the upper limit of 5 from the
    // lower limit of 10.
    EXPECT_FALSE(As<cmd::ExpectSpeed>(script, 17).above);
    EXPECT_FLOAT_EQ(As<cmd::ExpectSpeed>(script, 18).kmh, 10);
    EXPECT_TRUE(As<cmd::ExpectSpeed>(script, 18).above);
    EXPECT_EQ(As<cmd::Press>(script, 19).path.text(), "Canvas/GameUI/GasButton");
    // press and release also share one command, told apart by `down`, so a release is a Press with
    // `down` false.
    EXPECT_TRUE(As<cmd::Press>(script, 19).down);
    EXPECT_EQ(As<cmd::Press>(script, 20).path.text(), "Canvas/Game UI/Gas");
    EXPECT_FALSE(As<cmd::Press>(script, 20).down);
    EXPECT_EQ(As<cmd::Tap>(script, 21).path.text(), "Canvas/HiddenSpot");
    EXPECT_EQ(As<cmd::Tap>(script, 21).count, 6);
    EXPECT_EQ(As<cmd::Tap>(script, 22).path.text(), "Canvas/Hidden Spot");
    // Without a number a tap counts once. A given number must be from 1 to 100, as the rows for 0
    // and 101 in the fault table show.
    EXPECT_EQ(As<cmd::Tap>(script, 22).count, 1);
}

}  // namespace
