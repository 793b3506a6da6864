/*
 * Checks how the developer menu is put together from registered entries and how its own switches,
 * tools and scroll bar behave. Small free functions serve as entries: they are added to
 * HiddenMenuExtensions under a kind, a target name and sometimes a priority, and several of them
 * note their runs in the shared list from Calls. Entries have to be added before OpenMenu, which
 * passes the gate and waits until the window is built. The tests then find the built objects by
 * name and check their sizes, texts and order.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "devmenu/HiddenMenuExtensions.hpp"
#include "devmenu/HiddenWindow.hpp"
#include "devmenu/TestHelper.hpp"
#include "engine/Application.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Scrollbar.hpp"
#include "engine/Screen.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Toggle.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/devmenu/DevMenuFixture.hpp"
#include "platform/java/JavaBridge.hpp"
#include "store/InAppReview.hpp"

namespace {

using ZUV::Utility::HiddenMenuExtension;
using ZUV::Utility::HiddenMenuExtensions;
using ZUV::Utility::ZUVDebug;
using ZUV::Utility::ZUVDebugExtensions;

// What the test entries saw, in order.
std::vector<std::string>& Calls() {
    // Made on first use and kept until the program ends, so SetUp has to clear it or a test would
    // see the calls of the one before.
    static std::vector<std::string> calls;
    return calls;
}

// The text of the exception is looked for in the log, so it must stay unlike the other messages.
void Throwing(engine::Transform*) { throw std::runtime_error("broken entry"); }
// Adds one object to the parent it is given, so the number of children of a line tells how many
// entries were placed there.
void Counting(engine::Transform* parent) {
    Calls().push_back("utility");
    engine::SceneObject::CreateUI("Entry", parent);
}
void Line(engine::Transform*) { Calls().push_back("line"); }
void InfoLow(std::string& info) { info += "low\n"; }
void InfoHigh(std::string& info) { info += "high\n"; }
// A block receives the content height reached so far and returns the new one, which here makes it
// 100 high. The height is noted without its fraction.
float Block(engine::UiRect*, float height) {
    Calls().push_back("block at " + std::to_string(static_cast<int>(height)));
    return height + 100;
}
void Closed() { Calls().push_back("closed"); }
// Adds enough height for the content to outgrow the screen, so there is something to scroll.
float Tall(engine::UiRect*, float height) { return height + 3000; }

class HiddenWindowTest : public zuv::test::DevMenuFixture {
protected:
    void SetUp() override {
        DevMenuFixture::SetUp();
        Calls().clear();
    }
    static engine::Toggle* ToggleNamed(const char* name) { return Named(name)->GetComponent<engine::Toggle>(); }
};

TEST_F(HiddenWindowTest, AFailingEntryIsReportedOnceWithItsTargetAndTheMenuIsStillBuilt) {
    HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "Tests.Broken.Throwing", &Throwing);
    HiddenMenuExtensions::Add(HiddenMenuExtension::GUIBlock, "Tests.Entries.Block", &Block);
    OpenMenu();
    EXPECT_EQ(CountLog("Hidden menu attach Utility extension failed. Target: Tests.Broken.Throwing"), 1);
    EXPECT_EQ(CountLog("broken entry"), 1);
    // The one call is the block's: the entry after the broken one still ran.
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_NE(Named("Close"), nullptr);
}

TEST_F(HiddenWindowTest, UtilityEntriesFillLinesOfFourInPortrait) {
    // The framework's own three (unlock progress, log channels, adverts) and seven more.
    for (int i = 0; i < 7; ++i) HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "Tests.Entries.Counting", &Counting);
    OpenMenu();
    EXPECT_EQ(Calls().size(), 7u);
    // 3 + 7 = 10 entries at four to a line give 4, 4 and 2, so there must be no fourth line.
    for (const char* line : {"Line 1", "Line 2", "Line 3"}) {
        ASSERT_NE(Named(line), nullptr) << line;
        EXPECT_EQ(Named(line)->children().size(), std::string(line) == "Line 3" ? 2u : 4u) << line;
    }
    EXPECT_EQ(Named("Line 4"), nullptr);
    // The tool line and three entry lines.
    EXPECT_FLOAT_EQ(Named("Lines")->rect()->sizeDelta.y, 4 * ZUV::HiddenWindow::singleControllLineHeight);
}

TEST_F(HiddenWindowTest, UtilityEntriesFillLinesOfSevenInLandscape) {
    // The screen is turned before the menu opens, so that its lines are laid out for landscape
    // from the start.
    engine::Screen::SetResolution(960, 540);
    engine::Screen::DeviceTurned(engine::ScreenOrientation::LandscapeLeft);
    for (int i = 0; i < 7; ++i) HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "Tests.Entries.Counting", &Counting);
    OpenMenu();
    ASSERT_NE(Named("Line 2"), nullptr);
    // The same ten entries at seven to a line give 7 and 3.
    EXPECT_EQ(Named("Line 1")->children().size(), 7u);
    EXPECT_EQ(Named("Line 2")->children().size(), 3u);
    EXPECT_EQ(Named("Line 3"), nullptr);
}

TEST_F(HiddenWindowTest, TheContentStartsBelowTheSafeAreasOffset) {
    const float height = static_cast<float>(engine::Screen::height());
    // The safe area is a tenth shorter than the screen, and the window is expected to keep the
    // same share of its own height free above the content.
    engine::Screen::set_safeArea({0, height / 10, static_cast<float>(engine::Screen::width()), height * 0.9f});
    OpenMenu();
    const auto& window = *Named("HiddenMenu")->rect();
    const float offset = window.rect().height * 0.1f;
    // The information text's top is the offset and 5 below the content's top.
    EXPECT_FLOAT_EQ(Named("Information")->rect()->anchoredPosition.y, -(offset + 5));
}

TEST_F(HiddenWindowTest, EntriesRunByPriorityAndKindAndBlocksFollowTheContentHeight) {
    // The two priorities lie on either side of the framework's advert information: 500 puts a text
    // before it and -5 puts one after it.
    HiddenMenuExtensions::Add(HiddenMenuExtension::BuildInfo, "Tests.Entries.InfoLow", &InfoLow, -5);
    HiddenMenuExtensions::Add(HiddenMenuExtension::BuildInfo, "Tests.Entries.InfoHigh", &InfoHigh, 500);
    HiddenMenuExtensions::Add(HiddenMenuExtension::GUILine, "Tests.Entries.Line", &Line);
    HiddenMenuExtensions::Add(HiddenMenuExtension::GUIBlock, "Tests.Entries.Block", &Block, 1000);
    HiddenMenuExtensions::Add(HiddenMenuExtension::OnClosed, "Tests.Entries.Closed", &Closed);
    OpenMenu();
    const std::string info = Named("Information")->GetComponent<engine::Text>()->text;
    const auto high = info.find("high\n"), ads = info.find("AdMediation: <b>"), low = info.find("low");
    ASSERT_NE(high, std::string::npos);
    EXPECT_LT(high, ads);
    EXPECT_LT(ads, low);
    EXPECT_EQ(info.substr(info.size() - 3), "low");  // no final line break
    EXPECT_NE(info.find(" Prototype: <b>7.11.0</b>\nCore: "), std::string::npos);
    // The line and the block have run by now, in that order. The entry for closing is registered
    // too but waits for the "Close" button, which makes it the third call.
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0], "line");
    // The block comes below the information and the lines, and the ads block below it.
    const float lines = Named("Lines")->rect()->sizeDelta.y;
    EXPECT_FLOAT_EQ(lines, 3 * ZUV::HiddenWindow::singleControllLineHeight);  // tools, one entry line, one GUILine
    // 100 is what Block adds. The content must be higher than that and the lines together, since
    // the information text and the advert block take room as well.
    EXPECT_EQ(Named("Content")->rect()->sizeDelta.y > 100 + lines, true);

    Click(Named("Close"));
    Step(3);
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[2], "closed");
    EXPECT_EQ(ActiveScene(), "InitScene");
}

TEST_F(HiddenWindowTest, TheRegistryRefusesAnOperationOfTheWrongFormOrWithoutAName) {
    // The kind decides which function form is accepted, and a mismatch is refused when the entry
    // is added instead of when the menu runs it.
    EXPECT_THROW(HiddenMenuExtensions::Add(HiddenMenuExtension::GUIBlock, "Tests.Wrong", &Counting),
                 std::invalid_argument);
    EXPECT_THROW(HiddenMenuExtensions::Add(HiddenMenuExtension::OnClosed, "Tests.Wrong", &InfoLow),
                 std::invalid_argument);
    EXPECT_THROW(HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "", &Counting), std::invalid_argument);
    // The cast gives the null pointer the form that a Utility entry needs, so being null is the
    // one thing wrong with it.
    EXPECT_THROW(HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "Tests.Null",
                                           static_cast<void (*)(engine::Transform*)>(nullptr)),
                 std::invalid_argument);
    EXPECT_NO_THROW(HiddenMenuExtensions::Add(HiddenMenuExtension::GUILine, "Tests.Line", &Line));
}

TEST_F(HiddenWindowTest, TheFrameworkSwitchesToggleTheirState) {
    OpenMenu();
    ToggleNamed("Debug ZUV")->set_isOn(true);
    // One switch turns on several log channels together; the message names the channel that did
    // not follow.
    for (ZUVDebug channel : {ZUVDebug::Game, ZUVDebug::ADS, ZUVDebug::SceneLoader, ZUVDebug::Localization})
        EXPECT_TRUE(ZUVDebugExtensions::IsSwitchedOn(channel)) << engine::EnumToString(channel);
    ToggleNamed("Debug ZUV")->set_isOn(false);
    EXPECT_FALSE(ZUVDebugExtensions::IsSwitchedOn(ZUVDebug::Game));
    EXPECT_FALSE(ZUVDebugExtensions::IsEnabled(ZUVDebug::SceneLoader));  // back to its default

    EXPECT_FALSE(ZUV::ZUVSettings::isUnlockedProgress());
    ToggleNamed("Unlock progress")->set_isOn(true);
    EXPECT_TRUE(ZUV::ZUVSettings::isUnlockedProgress());
}

TEST_F(HiddenWindowTest, ASwitchedOnChannelShowsItsLinesAndWarningsShowWhenOff) {
    OpenMenu();
    // Turning the channel off silences Log, while Warning and Error still get through.
    ZUVDebugExtensions::SetEnabled(ZUVDebug::Audio, false);
    ZUVDebugExtensions::Log(ZUVDebug::Audio, "quiet line");
    ZUVDebugExtensions::Warning(ZUVDebug::Audio, "loud warning");
    ZUVDebugExtensions::Error(ZUVDebug::Audio, "loud error");
    // The menu's switch wins over the SetEnabled(false) above, so an ordinary line now appears,
    // with the channel's prefix before it.
    ToggleNamed("Debug ZUV")->set_isOn(true);
    ZUVDebugExtensions::Log(ZUVDebug::Audio, "switched line");
    EXPECT_EQ(CountLog("quiet line"), 0);
    EXPECT_EQ(CountLog("loud warning"), 1);
    EXPECT_EQ(CountLog("loud error"), 1);
    EXPECT_EQ(CountLog("ZUV Audio ► switched line"), 1);
}

TEST_F(HiddenWindowTest, TheToolsRateClearAndShowTheOverlay) {
    // A stored value that "Clear data" has to remove further down.
    engine::Prefs::SetInt("kept", 3);
    OpenMenu();
    Click(Named("Rate app"));
    Step();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), ZUV::ConstSettings::GetApplicationMarketURL());
    // The same button acts by platform: the press above opened the market page, and on Android the
    // next one launches the review through the Java bridge.
    engine::ApplicationInfo phone = engine::Application::Info();
    phone.platform = engine::RuntimePlatform::Android;
    engine::Application::Configure(phone);
    Click(Named("Rate app"));
    Step();
    EXPECT_EQ(platform::java::JavaBridge::CountCalls(ZUV::InAppReview::kBridgeClass, "launch"), 1u);
    Click(Named("Clear data"));
    Step();
    EXPECT_FALSE(engine::Prefs::HasKey("kept"));
    ToggleNamed("Test Helper")->set_isOn(true);
    Step();
    // The overlay is a component on the shared service object, present while the switch is on and
    // gone again after it is turned off.
    EXPECT_NE(ZUV::ServiceContainer::gameObject().GetComponent<ZUV::TestHelper>(), nullptr);
    ToggleNamed("Test Helper")->set_isOn(false);
    Step();
    EXPECT_EQ(ZUV::ServiceContainer::gameObject().GetComponent<ZUV::TestHelper>(), nullptr);
}

TEST_F(HiddenWindowTest, TheScrollBarSitsRightOfTheContentAndDraggingItsHandleScrolls) {
    const float width = static_cast<float>(engine::Screen::width());
    // Takes 40 off the right side, so that a bar at the safe area's edge can be told from one at
    // the edge of the screen.
    engine::Screen::set_safeArea({0, 0, width - 40, static_cast<float>(engine::Screen::height())});
    HiddenMenuExtensions::Add(HiddenMenuExtension::GUIBlock, "Tests.Entries.Tall", &Tall);
    OpenMenu();
    Step();
    auto* view = Named("RectView")->GetComponent<engine::ScrollArea>();
    auto* bar = view->verticalScrollbar.get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->gameObject().name(), "Scroll");
    EXPECT_EQ(bar->direction, engine::ScrollbarDirection::BottomToTop);
    EXPECT_TRUE(bar->gameObject().activeSelf()) << "the content is taller than the screen";
    EXPECT_EQ(bar->handleRect->gameObject().name(), "Handle");
    const engine::Color green = bar->handleRect->gameObject().GetComponent<engine::Image>()->color;
    EXPECT_EQ(green, (engine::Color{0.63f, 1, 0.63f, 1}));
    const auto corners = bar->gameObject().rect()->GetWorldCorners();
    // The corners are in world units while rightScrollOffset is in canvas units, so the expected
    // width has to be multiplied by the scale. Corners 0 and 2 lie diagonally opposite, and their
    // difference in x is the width.
    const float scale = bar->gameObject().rect()->lossyScale().x;
    EXPECT_NEAR(corners[2].x, width - 40, 1e-3) << "at the safe area's right edge";
    EXPECT_NEAR(corners[2].x - corners[0].x, ZUV::HiddenWindow::rightScrollOffset * scale, 1e-3);
    EXPECT_NEAR(Named("Content")->rect()->GetWorldCorners()[2].x, corners[0].x, 1e-3) << "beside the content";

    // 1 is the top of the content and 0 its end, so the menu opens at its beginning.
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
    const auto handle = bar->handleRect->GetWorldCorners();
    // The middle of the handle's width and one unit below its upper edge, a point that surely lies
    // on the handle.
    const glm::vec2 grab((handle[0].x + handle[2].x) / 2, handle[2].y - 1);
    engine::Input::PointerDown(&bar->handleRect->gameObject(), grab);
    // Move and release name no object, as the handle that took the press keeps the drag. The
    // target is far below the screen, and the scroll position must stop at 0 there.
    engine::Input::PointerMove(nullptr, {grab.x, -5000});
    engine::Input::PointerUp(nullptr, {grab.x, -5000});
    Step();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0) << "dragged to the bottom: the end of the menu in view";
}

TEST_F(HiddenWindowTest, TheScrollBarHidesWhileTheMenuFitsTheScreen) {
    OpenMenu();
    engine::SceneObject& bar = Named("RectView")->GetComponent<engine::ScrollArea>()->verticalScrollbar->gameObject();
    // The height is set by hand after the menu is built: 100 fits the screen and 5000 does not.
    // The bar follows within a frame in both directions, so hiding it is not final.
    Named("Content")->rect()->sizeDelta.y = 100;
    Step();
    EXPECT_FALSE(bar.activeSelf());
    Named("Content")->rect()->sizeDelta.y = 5000;
    Step();
    EXPECT_TRUE(bar.activeSelf());
}

}  // namespace
