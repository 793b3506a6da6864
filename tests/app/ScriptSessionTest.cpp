/*
 * Plays short text scripts against a small game and checks the exit status and the written report.
 * The tests mainly hand a script to Play, which returns the status, and then search output for
 * report lines. The number in such a line is the 1-based position of the command in its script, so
 * a command added in the middle shifts the numbers expected after it. Status 0 means that nothing
 * failed, 1 that a check or an action failed, and 2 that the script was faulty or unreadable.
 */
#include <filesystem>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptSession.hpp"
#include "engine/Application.hpp"
#include "engine/Screen.hpp"
#include "engine/SystemInfo.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/app/SessionFixture.hpp"
#include "tests/support/HttpsServer.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class ScriptSessionTest : public zuv::test::SessionFixture {};

// --- exit statuses and reports ---

struct StatusCase {
    // The commands are separated by newlines, which is what gives them their numbers in the
    // report.
    const char* script;
    int status;
    const char* report;  ///< a part of what the session reports
};

TEST_F(ScriptSessionTest, ExitStatusSaysWhetherEverythingPassed) {
    // The first row passes, the second fails a check, and the others hold faults that give status
    // 2. In the second row command 3 still reports ok after command 2 failed, so a failed check
    // does not end the session.
    const StatusCase cases[] = {
        {"run 1 frame\nexpect scene Lobby\nexpect active Menu/Play true", 0, "2 passed, 0 failed"},
        {"run 1 frame\nexpect scene Nowhere\nexpect scene Lobby", 1,
         "FAIL 2: expected scene \"Nowhere\", got scene \"Lobby\"\nok 3: expect scene Lobby\n1 passed, 1 failed"},
        {"run 1 frame\nrun sometime", 2, "error 2: expected a duration as 2.5s or 30 frames, got \"sometime\""},
        {"start\ncall Menu Nobody.Home", 2, "error 2: no component type \"Nobody\" is registered"},
        {"start\ncall Menu Probe.Home", 2, "error 2: Probe has no bindable operation \"Home\""},
        {"start\ncall Menu Probe.Add 1", 2, "error 2: Probe.Add takes 2 arguments, got 1"},
        {"start\ncall Menu Probe.Add one true", 2, "error 2: bad argument for Probe.Add"},
        {"start\nexpect field Menu Probe.speed 1", 2, "error 2: Probe has no registered field \"speed\""},
        {"settings no_such_field=1", 2, "error 1: the settings record has no field \"no_such_field\""},
        {"settings transition_duration=slow", 2, "error 1: transition_duration: not a value of this field"},
        {"settings audio_standard_lang=Klingon", 2, "error 1: audio_standard_lang: not a value of the enumeration"},
        {"start\nscreenshot menu.png", 2, "error 2: a screenshot needs a window (--window)"},
        {"screenshot menu.png", 2, "error 1: needs the running game"},
        {"start\nscreenshot", 2, "error 2: expected a PNG file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Non-fatal checks let the remaining rows run after a mismatch, and the trace above tells
        // which script it came from.
        EXPECT_EQ(Play(c.script), c.status);
        EXPECT_THAT(output, HasSubstr(c.report));
    }
}

// An unknown component type is a fault, not a failed check, so command 4 is not reached and its
// scene name must not appear in the report. The tally is still written for what ran before:
// command 2 passed, nothing failed, and the status is 2 all the same.
TEST_F(ScriptSessionTest, AFaultWhilePlayingEndsTheSessionThere) {
    EXPECT_EQ(Play("run 1 frame\nexpect scene Lobby\nexpect field Menu Nobody.x 1\nexpect scene Nowhere"), 2);
    EXPECT_THAT(output, HasSubstr("ok 2: expect scene Lobby\nerror 3: no component type \"Nobody\""));
    EXPECT_THAT(output, Not(HasSubstr("Nowhere")));
    EXPECT_THAT(output, HasSubstr("1 passed, 0 failed"));
}

// Errors are collected over the whole script before anything plays. Command 1 needs a running game
// and command 3 is unknown; both are reported in one go, although a valid run stands between them,
// and no tally follows.
TEST_F(ScriptSessionTest, AMalformedScriptDoesNotPlay) {
    EXPECT_EQ(Play("call Menu Probe.Say \"too early\"\nrun 1 frame\nbogus"), 2);
    EXPECT_THAT(output, HasSubstr("error 1: needs the running game"));
    EXPECT_THAT(output, HasSubstr("error 3: unknown command \"bogus\""));
    EXPECT_THAT(output, Not(HasSubstr("passed"))) << "nothing played";
}

TEST_F(ScriptSessionTest, ReadsScriptFiles) {
    Write("ok.session", "run 1 frame\nexpect scene Lobby\n");
    std::ostringstream out;
    // PlayFile writes to the stream given to the session, so this test reads its own streams
    // rather than output.
    EXPECT_EQ(app::ScriptSession(options, out).PlayFile(root_ / "ok.session"), 0);
    std::ostringstream missing;
    // A file that cannot be read gives the same status as a malformed script, 2, and the reason
    // goes to the report stream.
    EXPECT_EQ(app::ScriptSession(options, missing).PlayFile(root_ / "none.session"), 2);
    EXPECT_THAT(missing.str(), HasSubstr("cannot read the script"));
}

// --- time ---

TEST_F(ScriptSessionTest, RunsTheClockInSecondsAndFrames) {
    // The counts follow from 60 frames a second: 1 frame, then 0.5s adds 30 to make 31, 3 more
    // make 34, and 0s adds none. The first run also starts the game, as the script has no start
    // command.
    EXPECT_EQ(Play("run 1 frame\nexpect field Menu Probe.frames 1\n"
                   "run 0.5s\nexpect field Menu Probe.frames 31\n"
                   "run 3 frames\nexpect field Menu Probe.frames 34\n"
                   "run 0s\nexpect field Menu Probe.frames 34"),
              0)
        << output;
    // At 30 frames a second, 1s is 30 frames. The count begins at 0 again because each Play starts
    // a new game.
    options.fps = 30;
    EXPECT_EQ(Play("run 1s\nexpect field Menu Probe.frames 30"), 0) << output;
}

TEST_F(ScriptSessionTest, RunUntilStopsWhenItHoldsAndFailsAtTheTimeout) {
    // The wait for Second counts as a passed check once the scene is there. The last wait cannot
    // hold, as nothing switches back to Lobby, so it fails after its 5 frames and the status is 1.
    EXPECT_EQ(Play("start\ncall Menu Probe.Load Second\nrun until scene Second\nexpect scene Second\n"
                   "expect active SecondRoot true\nrun until scene Lobby timeout 5 frames"),
              1);
    EXPECT_THAT(output, HasSubstr("ok 3: run until scene Second"));
    EXPECT_THAT(output, HasSubstr("FAIL 6: expected scene \"Lobby\" within 5 frames, got scene \"Second\""));

    // The condition is tested before the first frame: "ready" is already logged, so command 3 runs
    // no frame and the count stays 0. Command 5 never holds and uses up its whole timeout, 0.5s or
    // 30 frames, which command 6 confirms.
    EXPECT_EQ(Play("start\ncall Menu Probe.Say ready\nrun until log ready\nexpect field Menu Probe.frames 0\n"
                   "run until log never timeout 0.5s\nexpect field Menu Probe.frames 30"),
              1)
        << "a line already logged holds at once";
    EXPECT_THAT(output, HasSubstr("ok 4:"));
    EXPECT_THAT(output, HasSubstr("FAIL 5: expected a line containing \"never\" within 0.5s, got no such line"));
    EXPECT_THAT(output, HasSubstr("ok 6:"));
}

TEST_F(ScriptSessionTest, ConsoleCommandsGoThroughTheSceneLoader) {
    // After the scene has changed, 0.5s more is run before loading is expected to be false,
    // because the new scene can be active while the loader is still at work. Simulating Shop
    // raises the loading state too but leaves Lobby as the scene. At the end the switch to Lobby
    // comes while the one to Second is running, so Second is what command 20 finds.
    EXPECT_EQ(Play("start\nexpect loading false\nswitch Second 0.1\nexpect loading true\nrun until scene Second\n"
                   "run 0.5s\nexpect loading false\nswitch-via-empty Lobby\nrun until scene Lobby\nrun 0.5s\n"
                   "simulate Shop\nexpect loading true\nrun 1s\nexpect loading false\nexpect scene Lobby\n"
                   "switch Second\nexpect loading true\nswitch Lobby\nrun 1s\nexpect scene Second"),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("ok 20:")) << "a change requested while one runs is refused";
}

// --- the log ---

TEST_F(ScriptSessionTest, ExpectLogIsOrdered) {
    // A matched line moves a cursor, and the next expected line is looked for after it. The log is
    // first, second, first: command 5 matches the second line, command 6 the third, and then
    // nothing is left for commands 7 and 11. The no-log form ignores the cursor and searches
    // everything logged so far, which is why command 10 fails.
    EXPECT_EQ(Play("start\ncall Menu Probe.Say first\ncall Menu Probe.Say second\ncall Menu Probe.Say first\n"
                   "expect log second\n"                       // 5: ok
                   "expect log first\n"                        // 6: ok, the line after "second"
                   "expect log second\n"                       // 7: fails, only before
                   "expect log third\n"                        // 8: fails, never logged
                   "expect no-log third\n"                     // 9: ok
                   "expect no-log second\n"                    // 10: fails, anywhere so far counts
                   "run until log first timeout 2 frames\n"),  // 11: nothing after the cursor
              1);
    EXPECT_THAT(output, HasSubstr("ok 5:"));
    EXPECT_THAT(output, HasSubstr("ok 6:"));
    // The message tells a line that came too early from one that was never logged, as command 8
    // shows, so a wrong order can be told from a missing line.
    EXPECT_THAT(
        output,
        HasSubstr(
            "FAIL 7: expected a line containing \"second\" after the previous expected one, got one only before it"));
    EXPECT_THAT(
        output,
        HasSubstr("FAIL 8: expected a line containing \"third\" after the previous expected one, got no such line"));
    EXPECT_THAT(output, HasSubstr("ok 9:"));
    EXPECT_THAT(output, HasSubstr("FAIL 10: expected no line containing \"second\", got \"second\""));
    EXPECT_THAT(output, HasSubstr("FAIL 11:"));
}

// On a phone the tester's events reach the analytics service; its record is what is matched.
TEST_F(ScriptSessionTest, ExpectAnalyticsIsOrderedAndMatchesTheSentParameters) {
    // Events use a cursor like the log's. Command 5 moves it past Custom, so command 6 finds that
    // event only before it. That failure does not move the cursor past Promo, which command 7
    // still matches. With "after", command 8 looks only beyond the cursor; without it, command 9
    // searches everything sent and fails.
    EXPECT_EQ(Play("device platform=Android\nstart\n"
                   "analytics log Custom level=5 name=city\nanalytics log Promo\n"
                   "expect analytics Custom level=5.0\n"  // 5: ok, numbers by value
                   "expect analytics Custom name=city\n"  // 6: fails, only before
                   "expect analytics Promo\n"             // 7: ok
                   "expect no-analytics Custom after\n"   // 8: ok
                   "expect no-analytics Custom\n"         // 9: fails, anywhere so far counts
                   "expect analytics Custom level=6\n"),  // 10: fails, never sent
              1);
    EXPECT_THAT(output, HasSubstr("ok 5:"));
    EXPECT_THAT(output, HasSubstr("FAIL 6: expected the event \"Custom\" name=\"city\" after the previous expected "
                                  "one, got one only before it"));
    EXPECT_THAT(output, HasSubstr("ok 7:"));
    EXPECT_THAT(output, HasSubstr("ok 8:"));
    EXPECT_THAT(output,
                HasSubstr("FAIL 9: expected no event \"Custom\", got "
                          "{\"sdk\":\"analytics\",\"event\":\"Custom\",\"params\":{\"level\":5,\"name\":\"city\"}}"));
    // When no event fits, the report quotes the last one sent, here Promo, even though an event
    // with the expected name was sent earlier.
    EXPECT_THAT(output, HasSubstr("FAIL 10: expected the event \"Custom\" level=\"6\" after the previous expected one, "
                                  "got last sent {\"sdk\":\"analytics\",\"event\":\"Promo\",\"params\":{}}"));
    // This script has no device line that sets a phone platform, so the same kind of log command
    // leaves no record and the check for its absence passes.
    EXPECT_EQ(Play("start\nanalytics log Custom level=5\nexpect no-analytics Custom\n"), 0)
        << "off the phone nothing is sent";
}

// Same script and seed, same log; --trace puts the frame and the game time before every line.
TEST_F(ScriptSessionTest, TracedLogIsTheSameOnEveryPlay) {
    // Both plays share these options; a seed that differed between them could make the two logs
    // differ.
    options.trace = true;
    options.seed = 7;
    const std::string script = "run 2 frames\ncall Menu Probe.Say hello\nrun 0.5s\napp pause true\n";
    std::string logs[2];
    // The traced log goes to standard output rather than to the report, so it has to be captured
    // there. Each pass opens and closes its own capture, as only one can be active at a time.
    for (auto& log : logs) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Play(script), 0);
        log = ::testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(logs[0], logs[1]);
    // The stamps are frame numbers divided by 60: the greeting comes after 2 frames, at 0.033s,
    // and the pause after 30 more, at 32 / 60 = 0.533s. The scene is loaded before the first frame
    // and so carries 0.
    EXPECT_THAT(logs[0], HasSubstr("[frame 0 0.000s] Loaded scene Lobby"));
    EXPECT_THAT(logs[0], HasSubstr("[frame 2 0.033s] hello"));
    EXPECT_THAT(logs[0], HasSubstr("[frame 32 0.533s] paused"));
}

// --- the player and the system ---

TEST_F(ScriptSessionTest, KeysAndClicksArriveInTheNextFrame) {
    // Input is only queued until a frame runs, so commands 4 and 5 still see no effect. In that
    // frame the click is handled before the key, although the script gives the key first; since
    // expected log lines are ordered, swapping commands 7 and 8 would fail.
    EXPECT_EQ(
        Play("start\nkey Escape\nclick Menu/Play\nexpect no-log \"back key\"\nexpect field Menu/Play Probe.clicks 0\n"
             "run 1 frame\nexpect log \"clicked Play\"\nexpect log \"back key on Menu\"\n"
             "expect field Menu/Play Probe.clicks 1\n"
             "click Menu/Hidden/Deep\nclick Bare\nclick Menu/Nothing"),
        1);
    EXPECT_THAT(output, HasSubstr("ok 9:"));
    // A click that finds no target is checked at once, without waiting for a frame, and each of
    // the three causes has its own message.
    EXPECT_THAT(output, HasSubstr("FAIL 10: expected Menu/Hidden/Deep to take a click, got an inactive object"));
    EXPECT_THAT(output,
                HasSubstr("FAIL 11: expected Bare to take a click, got no active click handler on it or its parents"));
    EXPECT_THAT(output, HasSubstr("FAIL 12: expected an object at Menu/Nothing, got none"));
}

// Each click gets its frame and one more; the field is read before every click, so one that
// already holds needs none, and one that never does gives up after 100 clicks.
TEST_F(ScriptSessionTest, ClickUntilClicksTwoFramesApartUntilTheFieldHolds) {
    // Command 3 holds from the start, so no frame passes and command 4 still reads F0. Command 5
    // needs 3 clicks of 2 frames each, hence F0 + 6. Command 8 goes on from 3 clicks to 5. Command
    // 10 can never hold and spends its 100 clicks, which takes the count from 5 to 105.
    EXPECT_EQ(Play("start\nlet F0 Menu Probe.frames\n"
                   "click Menu/Play until Menu/Play Probe.clicks 0\nexpect field Menu Probe.frames ${F0}\n"
                   "click Menu/Play until Menu/Play Probe.clicks 3\nlet F6 ${F0} + 6\n"
                   "expect field Menu Probe.frames ${F6}\n"
                   "click Menu/Play until Menu/Play Probe.clicks at-least 5\nexpect field Menu/Play Probe.clicks 5\n"
                   "click Menu/Play until Menu/Play Probe.clicks -1\nexpect field Menu/Play Probe.clicks 105\n"
                   "click Bare until Menu/Play Probe.clicks 106\nclick Menu/Play until Menu/Gone Probe.clicks 1\n"),
              1);
    // A click with until counts as one check however many clicks it makes, while start and let are
    // not counted. That gives 7 passed, from commands 3, 4, 5, 7, 8, 9 and 11, and 3 failed.
    for (const char* report :
         {"ok 3: click Menu/Play until Menu/Play Probe.clicks 0", "ok 4:", "ok 5:", "ok 7:", "ok 8:", "ok 9:",
          "FAIL 10: expected Probe.clicks of Menu/Play = -1 within 100 clicks, got 105",
          "ok 11:", "FAIL 12: expected Bare to take a click, got no active click handler on it or its parents",
          "FAIL 13: expected an object at Menu/Gone within 100 clicks, got none", "7 passed, 3 failed"})
        EXPECT_THAT(output, HasSubstr(report));
}

// A press goes down at the object's centre on what the hit test finds there; the finger stays
// down, even off its object, until its release.
TEST_F(ScriptSessionTest, PressesNeedAWidgetOnTopAndAReleaseItsPress) {
    // Title takes no pointer, so command 4 fails, yet its finger is down from then on: command 5
    // is refused as a second press and command 6 can release it. Command 7 then has no press left
    // to end.
    EXPECT_EQ(Play("start\npress Gone\npress Bare\npress Title\npress Title\nrelease Title\nrelease Title"), 1);
    EXPECT_THAT(output, HasSubstr("FAIL 2: expected an object at Gone, got none"));
    EXPECT_THAT(output, HasSubstr("FAIL 3: expected Bare to be a UI object, got no rectangle"));
    EXPECT_THAT(output, HasSubstr("FAIL 4: expected Title under its centre, got nothing that takes a pointer"));
    EXPECT_THAT(output, HasSubstr("FAIL 5: expected Title to be released first, got pressed"));
    // A successful release writes nothing. The leading space lets one pattern cover both "ok 6:"
    // and "FAIL 6:".
    EXPECT_THAT(output, Not(HasSubstr(" 6:")));
    EXPECT_THAT(output, HasSubstr("FAIL 7: expected Title to be pressed, got no press on it"));
}

// Taps go through the hit test one frame apart; one that lands elsewhere ends the series and
// names what covers its object, which a click goes through.
TEST_F(ScriptSessionTest, TapsClickThroughTheHitTestOneFrameApart) {
    // This replaces the Lobby scene and must be written before Play loads it. With centred anchors
    // and pivots, Pad spans -47.5 to -32.5 across and Cover spans -30 to 30, so Pad stays clear of
    // it. Cover comes after Covered among the children and is larger, so it lies on top of it.
    Write("scenes/Lobby.json", R"({ "objects": [
      { "name": "Canvas", "rect": { "sizeDelta": [100, 100] }, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Pad", "rect": { "anchoredPosition": [-40, 0], "sizeDelta": [15, 15] },
          "components": [ { "type": "Image" }, { "type": "Probe" } ] },
        { "name": "Covered", "rect": { "sizeDelta": [10, 10] }, "components": [ { "type": "Probe" } ] },
        { "name": "Cover", "rect": { "sizeDelta": [60, 60] }, "components": [ { "type": "Image" } ] } ] } ] })");
    // Three taps give 3 clicks in 3 frames, hence F0 + 3. The series on Covered ends at its first
    // tap with no click counted, whereas the later click reaches the same object and raises its
    // count to 1.
    EXPECT_EQ(Play("start\nlet F0 Canvas/Pad Probe.frames\ntap Canvas/Pad 3\nexpect field Canvas/Pad Probe.clicks 3\n"
                   "let F3 ${F0} + 3\nexpect field Canvas/Pad Probe.frames ${F3}\ntap Canvas/Covered 2\n"
                   "expect field Canvas/Covered Probe.clicks 0\ntap Gone\n"
                   "click Canvas/Covered\nrun 1 frame\nexpect field Canvas/Covered Probe.clicks 1"),
              1);
    EXPECT_THAT(output, HasSubstr("ok 4:"));
    EXPECT_THAT(output, HasSubstr("ok 6:"));
    EXPECT_THAT(output, HasSubstr("FAIL 7: expected Canvas/Covered under its centre, got covered by Cover"));
    EXPECT_THAT(output, HasSubstr("ok 8:"));
    EXPECT_THAT(output, HasSubstr("FAIL 9: expected an object at Gone, got none"));
    // A click calls the widget itself, through what covers it.
    EXPECT_THAT(output, HasSubstr("ok 12:"));
    // Taps and clicks that succeed are not counted. The 4 passes are the checks at commands 4, 6,
    // 8 and 12, and the 2 failures are the taps at 7 and 9.
    EXPECT_THAT(output, HasSubstr("4 passed, 2 failed"));
}

TEST_F(ScriptSessionTest, CallsBoundOperationsWithTypedArguments) {
    // An object that is missing or lacks the component is a failure with status 1, and the session
    // goes on, as command 9 shows after command 8. An unknown component type or operation is
    // instead a fault with status 2.
    EXPECT_EQ(Play("start\ncall Menu/Play Probe.Add 3 true\nexpect field Menu/Play Probe.clicks 6\n"
                   "call Menu/Play Probe.Say \"two words\"\nexpect log \"two words\"\n"
                   "call Menu/Play Probe.Fail\nexpect log \"probe failed\"\n"
                   "call Bare Probe.Say x\ncall Gone Probe.Say x"),
              1);
    EXPECT_THAT(output, HasSubstr("ok 3:"));
    EXPECT_THAT(output, HasSubstr("ok 7:")) << "a throwing operation is logged and the session goes on";
    EXPECT_THAT(output, HasSubstr("FAIL 8: expected Bare to have a Probe, got Transform"));
    EXPECT_THAT(output, HasSubstr("FAIL 9: expected an object at Gone, got none"));
}

TEST_F(ScriptSessionTest, ApplicationEventsAndQuitting) {
    // Application events take effect at once, without a frame: both log lines and the quit hook
    // are there while the frame count is still 0.
    EXPECT_EQ(Play("start\napp pause true\napp pause false\napp focus false\nexpect log paused\nexpect log resumed\n"
                   "app quit\nexpect log \"quit hook\"\nrun 10 frames\nexpect field Menu Probe.frames 0\n"
                   "run until scene Second timeout 1s"),
              1);
    EXPECT_THAT(output, HasSubstr("ok 10:")) << "no frame runs after quitting";
    // After quitting, a plain run passes over its frames without failing, but a wait fails,
    // because its condition can no longer come true.
    EXPECT_THAT(output, HasSubstr("FAIL 11: expected scene \"Second\" within 1s, got the game has quit"));
}

TEST_F(ScriptSessionTest, TheGameQuittingEndsTheFrames) {
    // When the game itself asks to quit, the frame that follows still runs and the rest are
    // dropped, so the count is 1 out of 10. With the script's app quit no further frame runs at
    // all.
    EXPECT_EQ(
        Play("start\ncall Menu Probe.Quit\nrun 10 frames\nexpect field Menu Probe.frames 1\nexpect log \"quit hook\"\n"
             "expect no-log \"Exception\""),
        0)
        << output;
}

TEST_F(ScriptSessionTest, PreferencesByType) {
    // Preferences can be set and deleted before the game starts. Commands 7 to 10 pass and 11 to
    // 15 fail. Numbers compare by value, so 0.80 matches 0.8, while text must match as a whole, so
    // "Car" does not match "Car 1".
    EXPECT_EQ(
        Play(
            "prefs set Coins int 500\nprefs set Volume float 0.8\nprefs set Name text \"Car 1\"\nprefs set Gone int 1\n"
            "prefs delete Gone\nrun 1 frame\n"
            "expect prefs Coins 500\nexpect prefs Volume 0.80\nexpect prefs Name \"Car 1\"\nexpect prefs Gone absent\n"
            "expect prefs Coins 501\nexpect prefs Coins absent\nexpect prefs Gone 1\nexpect prefs Volume 0.7\n"
            "expect prefs Name Car"),
        1);
    EXPECT_THAT(output, HasSubstr("4 passed, 5 failed"));
    // A mismatch shows the stored value with its type, and a key that was deleted reads as absent
    // rather than as 0.
    EXPECT_THAT(output, HasSubstr("FAIL 11: expected prefs Coins \"501\", got 500 (int)"));
    EXPECT_THAT(output, HasSubstr("FAIL 12: expected prefs Coins absent, got 500 (int)"));
    EXPECT_THAT(output, HasSubstr("FAIL 13: expected prefs Gone \"1\", got absent"));
    EXPECT_THAT(output, HasSubstr("FAIL 14: expected prefs Volume \"0.7\", got 0.8 (float)"));
    EXPECT_THAT(output, HasSubstr("FAIL 15: expected prefs Name \"Car\", got \"Car 1\" (text)"));
}

TEST_F(ScriptSessionTest, FieldsActiveStatesAndTimeScale) {
    // Text fields must match as a whole, so "Play" fails against "Play now". The checks at 2, 4,
    // 6, 7 and 10 pass; those at 3, 5, 8, 9 and 11 fail.
    EXPECT_EQ(
        Play("run 1 frame\nexpect field Menu/Play Probe.label \"Play now\"\nexpect field Menu/Play Probe.label Play\n"
             "expect field Menu/Play Probe.clicks 0.0\nexpect field Menu/Play Probe.clicks zero\n"
             "expect active Menu/Hidden false\nexpect active Menu/Hidden/Deep false\nexpect active Menu/Hidden/Deep "
             "true\n"
             "expect active Menu/Nothing false\nexpect timescale 1\nexpect timescale 0"),
        1);
    EXPECT_THAT(output, HasSubstr("FAIL 3: expected Probe.label of Menu/Play = \"Play\", got \"Play now\""));
    EXPECT_THAT(output, HasSubstr("ok 4:")) << "numbers compare by value";
    EXPECT_THAT(output, HasSubstr("FAIL 5: expected Probe.clicks of Menu/Play = zero, got 0"));
    // The active check includes the parents, so Deep is inactive because Hidden is off.
    EXPECT_THAT(output, HasSubstr("FAIL 8: expected Menu/Hidden/Deep active, got inactive (a parent is off)"));
    // A missing object does not count as inactive; otherwise a mistyped path would pass unnoticed.
    EXPECT_THAT(output, HasSubstr("FAIL 9: expected Menu/Nothing inactive, got no object there"));
    EXPECT_THAT(output, HasSubstr("FAIL 11: expected time scale 0, got 1"));
    EXPECT_THAT(output, HasSubstr("5 passed, 5 failed"));
}

TEST_F(ScriptSessionTest, ExpectTextReadsTheTextWidget) {
    // This check reads the text field of the Text component and compares it whole. On an object
    // without that component, the failure lists the components it does have.
    EXPECT_EQ(Play("run 1 frame\nexpect text Title \"Car Driving\"\nexpect text Title Car\nexpect text Menu Car"), 1);
    EXPECT_THAT(output, HasSubstr("ok 2:"));
    EXPECT_THAT(output, HasSubstr("FAIL 3: expected Text.text of Title = \"Car\", got \"Car Driving\""));
    EXPECT_THAT(output, HasSubstr("FAIL 4: expected Menu to have a Text, got Transform, Probe"));
}

TEST_F(ScriptSessionTest, DeviceAndSettingsApplyBeforeStart) {
    // Holds what the game sees at quit, copied out so that it can be compared after the session
    // has ended.
    struct Seen {
        engine::RuntimePlatform platform;
        engine::SystemLanguage language;
        int processors, memory;
        engine::NetworkReachability network;
        int width, height;
        engine::ScreenOrientation orientation;
        engine::Rect safeArea;
        float transitionDuration;
        std::string firstScene;
        bool awakeStatic;
    } seen{};
    // The hook has to be set before Play, since it runs inside the session when the game quits. It
    // reads static engine and settings state there, after every script line has been applied.
    zuv::test::Probe::atQuit = [&seen] {
        seen = {engine::Application::platform(), engine::SystemInfo::systemLanguage(),
                engine::SystemInfo::processorCount(), engine::SystemInfo::systemMemorySize(),
                engine::Application::internetReachability(), engine::Screen::width(), engine::Screen::height(),
                engine::Screen::orientation(), engine::Screen::safeArea(),
                ZUV::ZUVSettings::settings().transition_duration, ZUV::ZUVSettings::settings().first_scene_name,
                ZUV::AwakeStatic::enabled()};
    };
    // The two device lines before the start add up: the second leaves the platform and language of
    // the first in place. The device line after the frame changes the network while the game runs,
    // so the hook sees carrier and not none.
    EXPECT_EQ(
        Play("device platform=Android language=Ukrainian processors=4 memory_mb=2048 network=none\n"
             "device width=1080 height=2400 orientation=landscape safe_area=80,0,2240,1080\n"
             "settings transition_duration=0.25 first_scene_name=\"Main Menu\" static_awake_initialization=false\n"
             "run 1 frame\ndevice network=carrier"),
        0)
        << output;
    EXPECT_EQ(seen.platform, engine::RuntimePlatform::Android);
    EXPECT_EQ(seen.language, engine::SystemLanguage::Ukrainian);
    EXPECT_EQ(seen.processors, 4);
    EXPECT_EQ(seen.memory, 2048);
    EXPECT_EQ(seen.network, engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(seen.width, 2400) << "turned to landscape";
    EXPECT_EQ(seen.height, 1080);
    EXPECT_EQ(seen.orientation, engine::ScreenOrientation::LandscapeLeft);
    // The safe area is given for the turned screen: 80 + 2240 = 2320 fits the width of 2400, and
    // 1080 is the full height.
    EXPECT_EQ(seen.safeArea, (engine::Rect{80, 0, 2240, 1080}));
    EXPECT_FLOAT_EQ(seen.transitionDuration, 0.25f);
    EXPECT_EQ(seen.firstScene, "Main Menu");
    EXPECT_FALSE(seen.awakeStatic) << "the start-up gate follows the record";
}

TEST_F(ScriptSessionTest, DumpShowsObjectsStatesAndFields) {
    // A dump only reports. A path with no object gets a line saying so instead of a failure, so
    // the status stays 0.
    EXPECT_EQ(Play("run 1 frame\ndump\ndump Menu/Hidden\ndump Nothing"), 0);
    EXPECT_THAT(output, HasSubstr("dump 2:\n  scene Lobby (active)\n    Menu\n      - Transform\n"
                                  "      - Probe frames=1, clicks=0, label=start\n      Play\n"));
    EXPECT_THAT(output, HasSubstr("  persistent objects\n"));
    // The two labels differ on purpose: Hidden is switched off itself, while Deep is inactive only
    // through its parent.
    EXPECT_THAT(output, HasSubstr("dump 3:\n  Hidden (inactive)\n    - Transform\n    Deep (inactive parent)\n"));
    EXPECT_THAT(output, HasSubstr("dump 4:\n  no object at Nothing\n"));
}

// Downloads end on the wall clock: a session sees one end where it awaits it, or timed out on
// its own clock, in the same frame on every run.
TEST_F(ScriptSessionTest, ADownloadEndsWhereTheSessionAwaitsItOrTimesOutOnItsClock) {
    zuv::test::TestCertificate certificate{root_ / "server.pem"};
    zuv::test::HttpsServer server{certificate};
    server.Serve("table", "{}");
    // The CA file named here is the PEM file of the server's own certificate. It must be in place
    // before the sessions below start.
    Write("app.json", R"({"caFile": ")" + certificate.pemFile().string() + R"("})");
    const std::string ok = server.Url("/ok/table"), slow = server.Url("/slow");
    // The c_str() pointers refer to temporary strings that last only until this whole statement
    // ends, so the rows cannot move into a named list unless it owns the strings. In the first row
    // 2s is 120 frames, and neither they nor the await log the result; the next frame does, hence
    // 121. In the second row the time-out falls at 30s on the session's clock and is logged one
    // frame later.
    Check({{("start\ncall Menu Probe.Fetch " + ok +
             "\nrun 2s\nexpect no-log fetched\nawait downloads\nexpect no-log fetched\n"
             "run 1 frame\nexpect log \"fetched Success\"\nexpect field Menu Probe.frames 121")
                .c_str(),
            0,
            {"4 passed, 0 failed"}},
           {("start\ncall Menu Probe.Fetch " + slow +
             "\nrun 29s\nexpect no-log fetched\nrun 1s\nrun 1 frame\nexpect log \"fetched ConnectionError timed out\"")
                .c_str(),
            0,
            {"2 passed, 0 failed"}},
           {"await uploads", 2, {"error 1: expected await downloads, got \"uploads\""}},
           {"await downloads", 2, {"error 1: needs the running game"}}});
}

}  // namespace
