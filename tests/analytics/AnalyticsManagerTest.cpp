/*
 * Checks the way of an analytics event from the caller to the subscribers. The first tests convert
 * between the compact text and typed fields and need no running framework. The others run on the
 * phone platform of the fixture, whose own subscriber writes each event handed on into `events`,
 * so an event that was refused shows as a missing entry. Screen events are not logged by the
 * tests: they come from scene changes, and handlers may alter them before they are handed on.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.hpp"
#include "engine/SceneManager.hpp"
#include "tests/analytics/AnalyticsFixture.hpp"

namespace {

using ZUV::Analytics::AnalyticsEvents;
using ZUV::Analytics::AnalyticsField;
using ZUV::Analytics::AnalyticsManager;
using ZUV::Analytics::Fields;
using ZUV::Analytics::FieldValue;
using ZUV::SceneManagement::SceneLoaderBase;

class AnalyticsManagerTest : public zuv::test::AnalyticsFixture {};

TEST(AnalyticsFieldsText, TheCompactTextGivesTypedFieldsInOrder) {
    struct Case {
        const char* text;
        Fields fields;
    };
    // Pieces are split at ';' and then at their first ':', so "time:12:30" gives the name time and
    // the text "12:30". Empty pieces are dropped, and a piece without a value becomes the message.
    // Plain digits become an int and digits with one dot a float; the rest stays text, including
    // "-3" and "1.2.3".
    const std::vector<Case> cases = {
        {"level:5;time:12.5;name:city", {{"level", 5}, {"time", 12.5f}, {"name", std::string("city")}}},
        {"hello", {{"message", std::string("hello")}}},
        {"score:", {{"message", std::string("score")}}},
        {"a:-3", {{"a", std::string("-3")}}},
        {"v:1.2.3", {{"v", std::string("1.2.3")}}},
        {"x: 7 ", {{"x", 7}}},
        {";;a:1;;", {{"a", 1}}},
        {"", {}},
        // A ':' inside a value is kept, not cut.
        {"time:12:30;url:http://x", {{"time", std::string("12:30")}, {"url", std::string("http://x")}}},
        {"x:7:", {{"x", 7}}},
        // A number too big for 32 bits stays whole, as text; a repeated name keeps its first value.
        {"big:9876543210;big:1", {{"big", std::string("9876543210")}}},
        {"dot:.;half:.5", {{"dot", std::string(".")}, {"half", 0.5f}}},
        // Field names are taken as written.
        {"a:1; b:2", {{"a", 1}, {" b", 2}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(c.text), c.fields) << c.text;
}

TEST(AnalyticsFieldsText, FieldsWriteAsNameColonValueJoinedBySemicolons) {
    // One field for each kind of value. The empty one keeps its name and colon with nothing behind
    // them.
    const Fields fields{{"i", 5},
                        {"f", 12.5f},
                        {"l", std::int64_t{9876543210}},
                        {"d", 0.1},
                        {"s", std::string("a b")},
                        {"none", FieldValue()}};
    EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(fields), "i:5;f:12.5;l:9876543210;d:0.1;s:a b;none:");
    EXPECT_EQ(AnalyticsManager::ConvertFieldsToString({}), "");
    // This text survives the round trip because it is already in the form the writer uses; "x: 7 "
    // would come back as "x:7".
    const std::string text = "level:5;time:12.5;name:city";
    EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(AnalyticsManager::ConvertStringToFieldss(text)), text);
}

TEST_F(AnalyticsManagerTest, ParameterNamesWithASpaceColonOrDotAreInvalid) {
    for (const char* name : {"level complete", "a:b", "v1.2"}) {
        // Cleared for each name, so the count of 1 belongs to this name alone.
        ClearLog();
        EXPECT_FALSE(AnalyticsManager::validateParam(name)) << name;
        EXPECT_EQ(CountLog("Param names may only contain alphanumeric characters and underscores '_', and must start "
                           "with an alphabetic character.\nName: " +
                           std::string(name)),
                  1);
    }
    // A leading digit and letters beyond ASCII are accepted.
    for (const char* name : {"level_complete", "1st", "Ünïcode"}) EXPECT_TRUE(AnalyticsManager::validateParam(name));
}

TEST_F(AnalyticsManagerTest, EventNamesAreTrimmedAndMustHaveOneToFortyCharacters) {
    const std::string forty(40, 'e');
    AnalyticsManager::Log(forty, "x");
    // The blanks do not count: 44 characters come in, and the 40 left after trimming are just
    // within the limit.
    AnalyticsManager::Log("  " + forty + "  ", Fields());
    // Characters, not bytes: 20 Cyrillic letters take 40 bytes.
    const std::string mixed = std::string(20, 'e') + "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ";
    AnalyticsManager::Log(mixed, Fields());
    // The recorder writes the name, a space and the fields, so an event without fields ends in a
    // space.
    EXPECT_EQ(events, (std::vector<std::string>{forty + " message:x", forty + " ", mixed + " "}));
    events.clear();
    // One character too many, an empty name, and blanks that trim to nothing: three refusals, each
    // with its own log line.
    for (const std::string& name : {forty + "e", std::string(), std::string("   ")}) AnalyticsManager::Log(name, "x");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(CountLog("Invalid parameter name: Param names can be 1..40 characters long!"), 3);
}

TEST_F(AnalyticsManagerTest, EveryFormEndsInOneAcceptedEventWithItsFields) {
    // Takes the enum and the text form of the event name in turn. LogEvent parses its text into
    // fields, while Log puts a plain text into the message field; an empty text gives no field in
    // either.
    AnalyticsManager::LogEvent(AnalyticsEvents::LevelComplete, "level:5;time:12.5");
    AnalyticsManager::LogEvent("Custom", "");
    AnalyticsManager::Log(AnalyticsEvents::Promo, "spring");
    AnalyticsManager::Log("Promo", "");
    AnalyticsManager::Log(AnalyticsEvents::Notification, "id", std::int64_t{9876543210});
    AnalyticsManager::Log("Notification", "ratio", 0.25);
    AnalyticsManager::LogStartApplication();
    EXPECT_EQ(events,
              (std::vector<std::string>{"LevelComplete level:5;time:12.5", "Custom ", "Promo message:spring", "Promo ",
                                        "Notification id:9876543210", "Notification ratio:0.25", "StartApplication "}));
}

TEST_F(AnalyticsManagerTest, OffMobilePlatformsNoEventIsHandedOn) {
    // The platform changes after boot and after the subscription, so this shows that it is looked
    // at when an event is logged.
    SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    AnalyticsManager::Log("Custom", "x");
    EXPECT_TRUE(events.empty());
}

TEST_F(AnalyticsManagerTest, AFailingSubscriberIsLoggedAndTheOthersStillHearTheEvent) {
    int heard = 0;
    // Subscribed between the fixture's recorder and the counter, so the counter hears the event
    // only if delivery goes on after the exception.
    AnalyticsManager::add_OnLogEvent(
        [](const std::string&, const Fields&) { throw std::runtime_error("broken sink"); });
    // Kept in a variable because the same handler has to be handed to remove_OnLogEvent later.
    const AnalyticsManager::LogEventHandler counter = [&](const std::string&, const Fields&) { ++heard; };
    AnalyticsManager::add_OnLogEvent(counter);
    AnalyticsManager::Log("Custom", "x");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(events.size(), 1u);
    // Counted before the second event, for which the throwing handler is still subscribed.
    EXPECT_EQ(CountLog("Log Event"), 1);
    EXPECT_EQ(CountLog("broken sink"), 1);
    AnalyticsManager::remove_OnLogEvent(counter);
    AnalyticsManager::Log("Custom", "y");
    EXPECT_EQ(heard, 1);
}

TEST_F(AnalyticsManagerTest, EverySceneChangeLogsItsScreenWithTheGameMode) {
    Change("First");
    // A game mode other than 0 is appended to the screen name, here as "Second_2"; mode 0 adds
    // nothing.
    AnalyticsManager::set_game_mode(2);
    Change("Second");
    AnalyticsManager::set_game_mode(0);
    SceneLoaderBase::SwitchViaEmpty("First");
    ASSERT_GE(FramesUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"LogScreen message:First", "LogScreen message:Second_2",
                                                "LogScreen message:First"}))
        << "the empty scene of a change via empty is no screen";
}

TEST_F(AnalyticsManagerTest, ScreenViewHandlersMayRenameOrSuppressTheScreen) {
    std::vector<std::string> seen;
    // The message comes by reference, so a handler changes the screen name by writing to it.
    // "First" is logged as "Garage", and the cleared "Second" is not logged at all.
    AnalyticsManager::add_OnScreenViewLog([&](std::string& message, engine::Scene scene) {
        seen.push_back(message + "@" + scene.name());
        if (message == "First") message = "Garage";
        if (message == "Second") message.clear();
    });
    // Fails for one scene only. That failure costs a log entry, and the screen is still logged
    // under its own name.
    AnalyticsManager::add_OnScreenViewLog([](std::string& message, engine::Scene) {
        if (message == "MainMenu") throw std::runtime_error("bad renamer");
    });
    Change("First");
    Change("Second");
    Change("MainMenu");
    EXPECT_EQ(seen, (std::vector<std::string>{"First@First", "Second@Second", "MainMenu@MainMenu"}));
    EXPECT_EQ(events, (std::vector<std::string>{"LogScreen message:Garage", "LogScreen message:MainMenu"}));
    EXPECT_EQ(CountLog("OnScreenViewLog"), 1);
}

TEST_F(AnalyticsManagerTest, ANamedSimulatedTransitionLogsItsNameAsTheScreen) {
    // The mode is set to show that it is left out here: the screen is "Shop", not "Shop_4".
    AnalyticsManager::set_game_mode(4);
    SceneLoaderBase::SimulateTransition("Shop", engine::Action());
    ASSERT_GE(FramesUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"LogScreen message:Shop"}));
}

}  // namespace
