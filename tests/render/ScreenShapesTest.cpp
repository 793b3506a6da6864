/*
 * Runs the shipped game in windows of several phone, tablet and landscape sizes and checks that
 * its widgets stay on the safe area, keep apart and are painted where their rectangles say.
 * Widgets are found by path and turned into pixel boxes, which are compared with one another, with
 * the safe area and with screenshots. Boxes count y from the bottom and pictures count rows from
 * the top, so sampling code flips y. The tests tap through the game and run frames before
 * measuring, so each step relies on the screen the last one left. Layout checks skip inactive
 * widgets, so the right screen must be up first.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "engine/render/Window.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "platform/vehicle/CarController.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/WindowedGame.hpp"
#include "ui_services/ServiceMessage.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

using engine::Rect;
using engine::Screen;
using zuv::test::Contrast;
using zuv::test::Picture;

// A phone or tablet screen, with the safe area its notch leaves (none: the whole screen).
struct Shape {
    // Becomes the last part of the test's name, so it must be unique within its list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    int width, height;
    // In screen pixels from the lower-left, as x, y, width and height: {0, 0, 1080, 2240} on a
    // screen 2340 high leaves out the top 100 rows.
    std::optional<Rect> safeArea;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// of a failed test; without it the struct would be shown as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name << " " << shape.width << "x" << shape.height; }

const Shape kShapes[] = {
    {"Phone9x16", 540, 960, std::nullopt},
    {"Phone9x19", 540, 1170, std::nullopt},
    {"NotchedPhone9x19", 1080, 2340, Rect{0, 0, 1080, 2240}},
    {"Tablet3x4", 1536, 2048, std::nullopt},
    {"Landscape16x9", 960, 540, std::nullopt},
};

// A drawn rectangle in screen pixels (from the lower-left).
struct Box {
    float x0, y0, x1, y1;
    // Boxes overlap when they share more than half a pixel on both axes, so neighbours that touch,
    // or cross by a rounding error, count as apart. With x spans 0 to 100 and 99.6 to 200, 99.6 is
    // not below 99.5, so they are clear of each other.
    bool Overlaps(const Box& o) const {
        return x0 < o.x1 - 0.5f && o.x0 < x1 - 0.5f && y0 < o.y1 - 0.5f && o.y0 < y1 - 0.5f;
    }
    // Allows half a pixel beyond each edge for rounding: against a top edge of 2240, a box ending
    // at 2240.4 is inside and one ending at 2240.6 is not.
    bool Inside(const Rect& r) const {
        return x0 >= r.xMin() - 0.5f && y0 >= r.yMin() - 0.5f && x1 <= r.xMax() + 0.5f && y1 <= r.yMax() + 0.5f;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}

// The upright box around the widget's four corners; taking the minimum and maximum of all four
// keeps it right for a turned widget too. The corners are used as screen pixels without passing
// through a camera, so this is for canvases laid out in screen pixels.
Box WidgetBox(const engine::SceneObject& widget) {
    const auto corners = widget.rect()->GetWorldCorners();
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec3& c : corners)
        b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
    return b;
}

// An object by its path from a root of the loaded scenes ("Canvas/SelectUI/MenuButton").
engine::SceneObject* At(const std::string& path) {
    // The part before the first slash names the root and the rest is searched for beneath it:
    // "Canvas/SelectUI/MenuButton" looks for "SelectUI/MenuButton" under "Canvas". Null when
    // either part is not found.
    const auto slash = path.find('/');
    engine::SceneObject* root = engine::SceneObject::Find(path.substr(0, slash));
    // A path without a slash is the root itself. It has to return here, because npos + 1 wraps to
    // 0 and the next search would look for the root's own name among its children.
    if (!root || slash == std::string::npos) return root;
    engine::Transform* found = root->transform().Find(path.substr(slash + 1));
    return found ? &found->gameObject() : nullptr;
}

// Each active widget of `paths` lies inside the safe area and clear of the others.
std::vector<Box> ExpectLaidOut(const std::vector<std::string>& paths) {
    // Holds the widgets already measured. Each new box is compared with these before it joins
    // them, so every pair is checked once and no box is compared with itself.
    std::vector<std::pair<std::string, Box>> shown;
    for (const std::string& path : paths) {
        const engine::SceneObject* widget = At(path);
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and this
        // function returns one. The loop therefore has to step over a null widget itself.
        EXPECT_NE(widget, nullptr) << path;
        // An inactive widget is passed over without a failure, which lets one list serve several
        // states of a screen. It also means that a list whose widgets are all inactive passes with
        // nothing checked.
        if (!widget || !widget->activeInHierarchy()) continue;
        const Box box = WidgetBox(*widget);
        EXPECT_TRUE(box.Inside(Screen::safeArea())) << path << " at " << box << " outside the safe area";
        for (const auto& [other, otherBox] : shown)
            EXPECT_FALSE(box.Overlaps(otherBox)) << path << " " << box << " overlaps " << other << " " << otherBox;
        shown.emplace_back(path, box);
    }
    std::vector<Box> boxes;
    for (const auto& [path, box] : shown) boxes.push_back(box);
    return boxes;
}
// The shipped game in a window of each shape: every screen's widgets on the safe area, apart.
class ScreenShapes : public zuv::test::WindowedGame, public ::testing::WithParamInterface<Shape> {
protected:
    // The window's size and orientation go into the options before the base SetUp runs, so that it
    // finds them there. The safe area is replaced afterwards, and only for shapes that have one of
    // their own.
    void SetUp() override {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.landscape = GetParam().width > GetParam().height;
        WindowedGame::SetUp();
        if (GetParam().safeArea) Screen::set_safeArea(*GetParam().safeArea);
    }
    // The whole screen, notch included: the garage's car has to stay on the screen but, unlike the
    // widgets, may reach outside the safe area.
    static Rect ScreenRect() {
        return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }

    // The projected bounds of every box mesh of `car`, in screen pixels.
    static Box CarBox(const engine::SceneObject& car) {
        const engine::Camera& camera = *engine::Camera::allCameras().front();
        // Starts inside out, so the first projected corner replaces all four sides.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::MeshFilter* mesh : car.GetComponentsInChildren<engine::MeshFilter>()) {
            const glm::vec3 half = mesh->size * 0.5f;
            for (int i = 0; i < 8; ++i) {
                // The three low bits of i choose the sign on each axis, giving all eight corners:
                // i = 5 is binary 101, so +x, -y, +z.
                const glm::vec3 corner((i & 1 ? 1 : -1) * half.x, (i & 2 ? 1 : -1) * half.y, (i & 4 ? 1 : -1) * half.z);
                // Each corner goes through its own mesh's transform, so the turn and scale of
                // every part count, and then through the camera to screen pixels.
                const glm::vec3 p = camera.WorldToScreenPoint(mesh->transform().TransformPoint(corner));
                b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
            }
        }
        return b;
    }
    // The middle of each widget shows its own colour: drawn there and covered by nothing.
    void ExpectDrawn(const Picture& shot, const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            const engine::SceneObject* widget = At(path);
            // A missing widget is not reported here: the lists passed in name widgets that the
            // same test also gives to ExpectLaidOut, which does report it.
            if (!widget || !widget->activeInHierarchy()) continue;
            // Each active widget named here must carry an Image, as its colour is read without a
            // check.
            const engine::Color c = widget->GetComponent<engine::Image>()->color;
            const Box b = WidgetBox(*widget);
            // Samples a patch four pixels square, starting four pixels in from the left edge at
            // mid height, which keeps off the border and off a centred label. The picture's rows
            // count from the top, so y is flipped: a widget from y 100 to 200 in a picture 960
            // high is sampled around row 810.
            const int x = static_cast<int>(b.x0) + 4, y = shot.height() - static_cast<int>((b.y0 + b.y1) / 2);
            const glm::vec3 seen = shot.Mean(x, y - 2, x + 4, y + 2);
            if (c.a < 0.99f) continue;  // translucent: its colour depends on what lies behind
            const glm::vec3 paint(c.r, c.g, c.b);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], paint[i] * 255, 4) << path << " channel " << i;
        }
    }
};

// Each text reads at a contrast of 4.5:1 or more against what is drawn behind it: the picture
// along the inside of its box's top edge, where its centred letters leave the backing bare.
void ExpectReadable(const Picture& shot, const std::vector<std::string>& texts) {
    for (const std::string& path : texts) {
        const engine::SceneObject* widget = At(path);
        // Unlike the layout checks, an inactive text is a failure here, and it ends the function,
        // so the remaining texts are not measured.
        ASSERT_TRUE(widget && widget->activeInHierarchy()) << path;
        const engine::Color c = widget->GetComponent<engine::Text>()->color;
        const Box b = WidgetBox(*widget);
        const int x0 = static_cast<int>(b.x0) + 3, x1 = static_cast<int>(b.x1) - 3;
        // Three rows below the box's top edge, with y flipped: a top at 900 in a picture 960 high
        // gives row 63. The strip is two rows high and stops three pixels short of each side, so
        // the box's own border does not colour the mean.
        const int y = shot.height() - static_cast<int>(b.y1) + 3;
        // The ink is the colour set on the Text, not one read from the picture, and is scaled to 0
        // to 255 to match the picture's values.
        const double ratio = Contrast({c.r * 255, c.g * 255, c.b * 255}, shot.Mean(x0, y, x1, y + 2));
        EXPECT_GE(ratio, 4.5) << path << " reads at " << ratio << ":1";
    }
}

// A player's tap at the middle of the widget as drawn: it reaches the widget, nothing covers it.
void Tap(const std::string& path) {
    const engine::SceneObject* widget = At(path);
    ASSERT_NE(widget, nullptr) << path;
    const Box b = WidgetBox(*widget);
    const engine::SceneObject* hit = engine::UiRaycaster::Click({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2});
    // A hit on a child, such as a button's label, counts as reaching the widget. A failure here
    // returns from Tap alone and the calling test runs on, which is why the tests assert the scene
    // they expect after a tap that changes it.
    ASSERT_TRUE(hit && (hit == widget || hit->transform().IsChildOf(&widget->transform())))
        << path << " is covered by " << (hit ? hit->name() : "nothing");
}

const std::vector<std::string> kMenu = {"Canvas/Title",          "Canvas/PlayButton",     "Canvas/Level1Button",
                                        "Canvas/Level2Button",   "Canvas/MenuButton",     "Canvas/RateButton",
                                        "Canvas/SettingsButton", "Canvas/LanguageButton", "Canvas/QuitButton",
                                        "Canvas/TrafficButton"};
// The coins panel must stay last: the garage test drops the final entry to get the widgets that
// may not cover the car.
const std::vector<std::string> kGarage = {"Canvas/SelectUI/MenuButton", "Canvas/SelectUI/AdsButton",
                                          "Canvas/SelectUI/LeftArrow",  "Canvas/SelectUI/RightArrow",
                                          "Canvas/SelectUI/ShopButton", "Canvas/SelectUI/RepairButton",
                                          "Canvas/SelectUI/CarCard",    "Canvas/CoinsPanel"};
// Includes widgets that the missions test switches on by hand. Gain is a child of CoinsPanel yet
// stands in the same list, so while it is active it must lie outside its parent's rectangle.
const std::vector<std::string> kDriving = {"Canvas/GameUI/GarageButton",
                                           "Canvas/GameUI/TouchControls/LeftButton",
                                           "Canvas/GameUI/TouchControls/RightButton",
                                           "Canvas/GameUI/TouchControls/BrakeButton",
                                           "Canvas/GameUI/TouchControls/GasButton",
                                           "Canvas/CoinsPanel",
                                           "Canvas/CoinsPanel/Gain",
                                           "Canvas/MissionButton",
                                           "Canvas/MissionTimer",
                                           "Canvas/GameUI/MissionBanner",
                                           "Canvas/GameUI/Speedometer",
                                           "Canvas/GameUI/ResetButton"};
// The driving screen's texts over their backings.
const std::vector<std::string> kDrivingTexts = {"Canvas/CoinsPanel/Gain/Text", "Canvas/GameUI/MissionBanner/Panel/Text",
                                                "Canvas/GameUI/Speedometer/Speed", "Canvas/GameUI/ResetButton/Label"};
const std::vector<std::string> kRace = {"Canvas/Title",
                                        "Canvas/PauseButton",
                                        "Canvas/CoinsPanel",
                                        "Canvas/RaceHud",
                                        "Canvas/TouchControls/LeftButton",
                                        "Canvas/TouchControls/RightButton",
                                        "Canvas/TouchControls/BrakeButton",
                                        "Canvas/TouchControls/GasButton"};

// One walk through the game for each shape: the menu and its panels, the garage, the city and a
// race. The order matters, since each part starts from the screen the part before it left open.
TEST_P(ScreenShapes, EveryScreenKeepsItsWidgetsOnTheSafeAreaAndApart) {
    ASSERT_TRUE(SceneUp("MainMenu"));
    Frames(2);
    ExpectLaidOut(kMenu);
    ExpectDrawn(Shot("menu.png"), {"Canvas/PlayButton", "Canvas/QuitButton", "Canvas/LanguageButton"});
    for (const char* button : {"Canvas/LanguageButton", "Canvas/QuitButton"}) {
        const engine::SceneObject* widget = At(button);
        const Box b = WidgetBox(*widget);
        // Stricter than Tap: the topmost thing at the button's middle must be the button itself
        // and not a child of it.
        EXPECT_EQ(engine::UiRaycaster::Raycast({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}), widget) << button;
    }

    // The menu's panels open on screen, their buttons apart.
    Tap("Canvas/LanguageButton");
    Frames(60);
    ExpectLaidOut({"Canvas/LanguagePanel/Title", "Canvas/LanguagePanel/List", "Canvas/LanguagePanel/CloseButton"});
    Tap("Canvas/LanguagePanel/CloseButton");
    Frames(60);
    Tap("Canvas/SettingsButton");
    Frames(60);
    // The box is checked in a call of its own, because in one list with its contents it would
    // overlap every one of them.
    ExpectLaidOut({"Canvas/SettingsPanel/Box"});
    ExpectLaidOut({"Canvas/SettingsPanel/Box/Title", "Canvas/SettingsPanel/Box/Quality/Down",
                   "Canvas/SettingsPanel/Box/Quality/Up", "Canvas/SettingsPanel/Box/PrivacyButton",
                   "Canvas/SettingsPanel/Box/TermsButton", "Canvas/SettingsPanel/Box/CloseButton",
                   "Canvas/SettingsPanel/Box/SoundToggle", "Canvas/SettingsPanel/Box/MusicToggle",
                   "Canvas/SettingsPanel/Box/VoiceToggle", "Canvas/SettingsPanel/Box/VibrationToggle",
                   "Canvas/SettingsPanel/Box/SoundSlider", "Canvas/SettingsPanel/Box/MusicSlider",
                   "Canvas/SettingsPanel/Box/VoiceSlider"});
    Tap("Canvas/SettingsPanel/Box/CloseButton");
    Frames(60);

    // The garage: every car of the catalogue in view as the camera circles it, no button over it.
    Tap("Canvas/PlayButton");
    ASSERT_TRUE(SceneUp("City"));
    Frames(30);
    const auto* garage = At("Garage")->GetComponent<Gameplay::CarSelectionState>();
    std::vector<std::string> covering(kGarage.begin(), kGarage.end() - 1);  // the coins panel is no button
    // These two are children of the shop button, so they are compared with the car only; in
    // kGarage they would also be compared with the button they belong to.
    covering.push_back("Canvas/SelectUI/ShopButton/PriceTag");
    covering.push_back("Canvas/SelectUI/ShopButton/NotForSale");
    // The arrow is pressed once for every car, the last included, so that the garage comes round
    // again to the first car, which the drive below needs. The id only labels failures; what is
    // measured is the garage's current car.
    for (const auto& car : garage->_vehileContainerDatas) {
        ASSERT_TRUE(garage->currentCar) << car.id;
        ExpectLaidOut(kGarage);
        // Looks at the car four times, 20 frames apart, as the view turns: after 0, 20, 40 and 60
        // frames. The step also runs after the last look, so a car is on show for 80 frames before
        // the arrow is pressed.
        for (int sample = 0; sample < 4; ++sample, Frames(20)) {
            const Box seen = CarBox(garage->currentCar->gameObject());
            EXPECT_TRUE(seen.Inside(ScreenRect())) << car.id << " at " << seen << " leaves the screen";
            for (const std::string& path : covering) {
                const engine::SceneObject* widget = At(path);
                if (!widget || !widget->activeInHierarchy()) continue;
                EXPECT_FALSE(WidgetBox(*widget).Overlaps(seen)) << path << " covers " << car.id << " at " << seen;
            }
        }
        Tap("Canvas/SelectUI/RightArrow");
        Frames(10);
    }

    // Driving the first car (open from the start) through the city.
    Tap("Canvas/SelectUI/ShopButton");
    Frames(30);
    // Without this, a drive that failed to start would go unnoticed: widgets under an inactive
    // GameUI are skipped, and the layout check below would pass on the few that remain.
    ASSERT_TRUE(At("Canvas/GameUI")->activeInHierarchy());
    ExpectLaidOut(kDriving);

    // A race: its numbers, pedals and wheel.
    ZUV::SceneManagement::SceneLoaderBase::SwitchToScene("level1");
    ASSERT_TRUE(SceneUp("level1"));
    Frames(10);
    ExpectLaidOut(kRace);
    ExpectDrawn(Shot("race.png"), {"Canvas/PauseButton"});
}

// Runs the walk once for each entry of kShapes and names the run after the shape, as in
// "Shipped/ScreenShapes.EveryScreenKeepsItsWidgetsOnTheSafeAreaAndApart/Phone9x16".
INSTANTIATE_TEST_SUITE_P(Shipped, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// The shapes the game is laid out for, each phone also turned: a turned notch is on the left.
const std::vector<Shape> kEveryShape = [] {
    // Copies kShapes, which is safe from initialisation order because it is defined earlier in
    // this same file. The two additions make seven shapes; the notched one leaves out the left 100
    // columns, as its safe area runs from x = 100 to 100 + 2240 = 2340.
    std::vector<Shape> shapes(std::begin(kShapes), std::end(kShapes));
    shapes.push_back({"NotchedLandscape19x9", 2340, 1080, Rect{100, 0, 2240, 1080}});
    shapes.push_back({"Landscape4x3", 2048, 1536, std::nullopt});
    return shapes;
}();

// The smaller screens and panels: scenes of their own, the framework's panels, the developer
// menu, the city's mission widgets and the race's panels.
class OtherScreenShapes : public ScreenShapes {
protected:
    // Every test of this fixture starts on the main menu, already drawn for two frames, so it can
    // tap the menu's buttons at once.
    void SetUp() override {
        ScreenShapes::SetUp();
        ASSERT_TRUE(SceneUp("MainMenu"));
        Frames(2);
    }
    // Each group of widgets on the safe area and apart, and the buttons drawn where they are.
    void ExpectShown(const std::string& shot, const std::vector<std::vector<std::string>>& groups,
                     const std::vector<std::string>& buttons) {
        // Widgets are compared only within their own group, so a panel goes in one group and its
        // contents in another.
        for (const auto& group : groups) ExpectLaidOut(group);
        ExpectDrawn(Shot(shot + ".png"), buttons);
    }
    // `panel` shown for a frame, checked as ExpectShown checks, then hidden again.
    void ExpectPanel(const std::string& panel, const std::vector<std::vector<std::string>>& groups,
                     const std::vector<std::string>& buttons) {
        // Switched on directly, so that no race has to be won or lost to see its panel. It is
        // hidden again at the end because it would otherwise cover whatever the test taps or
        // checks next.
        At(panel)->SetActive(true);
        Frames(2);
        ExpectShown(At(panel)->name(), groups, buttons);
        At(panel)->SetActive(false);
    }
};

TEST_P(OtherScreenShapes, TheMenuAndRatingScenes) {
    for (const auto& [scene, button] :
         {std::pair{"MenuScene", "Canvas/BackButton"}, std::pair{"RateMeScene", "Canvas/LaterButton"}}) {
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
        ASSERT_TRUE(SceneUp(scene));
        Frames(2);
        ExpectShown(scene, {{"Canvas/Title", button}}, {button});
        // Leaving by the scene's own button shows that it works and puts the main menu back for
        // the next round of the loop.
        Tap(button);
        ASSERT_TRUE(SceneUp("MainMenu")) << button << " leads back to the menu";
    }
}

TEST_P(OtherScreenShapes, TheQuitQuestionTheWaitingAndOfflinePanelsAndTheServiceMessage) {
    // The quit question, the offline notice and the waiting notice all appear in this one box
    // under the service canvas, so each must be closed before the next is measured.
    const std::string box = "ServiceContainer/ServiceCanvas/WarningPanel/Box";
    Tap("Canvas/QuitButton");
    Frames(30);
    ExpectShown("quit", {{box}, {box + "/Message", box + "/Accept", box + "/Cancel"}},
                {box + "/Accept", box + "/Cancel"});
    Tap(box + "/Cancel");
    Frames(60);
    // The handlers are empty because these buttons are only measured; Hide closes the panel
    // instead of a tap.
    ZUV::WarningPanel::ShowNoConnection().SetToggle("Again").OnAccept({}).OnCancel({});
    Frames(30);
    ExpectShown("offline", {{box}, {box + "/Picture", box + "/Toggle", box + "/Accept", box + "/Cancel"}},
                {box + "/Accept", box + "/Cancel"});
    ZUV::WarningPanel::Hide();
    ZUV::WarningPanel::ShowPleaseWait().SetTitle("Wait");
    ZUV::ServiceMessage::Show("Loading");
    Frames(30);
    ExpectLaidOut({box});
    ExpectLaidOut({box + "/Title", box + "/Progress"});
    // Checked on its own, so the message may lie over the waiting panel but must still fit the
    // safe area.
    ExpectLaidOut({"ServiceContainer/ServiceCanvas/ServiceMessage"});
}

TEST_P(OtherScreenShapes, TheDeveloperMenusGateAndWindow) {
    // Six taps on the menu's hidden spot open the developer menu's scene; each tap also checks
    // that nothing covers the spot.
    for (int tap = 0; tap < 6; ++tap) Tap("Canvas/HiddenSpot");
    ASSERT_TRUE(SceneUp("HiddenMenu"));
    Frames(2);
    const std::string gate = "SimpleCanvas/AccessGate/Vertical";
    ExpectShown("gate", {{gate}, {gate + "/InputField", gate + "/Enter", gate + "/Cancel"}},
                {gate + "/Enter", gate + "/Cancel"});
    // The text is put straight into the field, so no on-screen keyboard or key events are needed;
    // only Enter is pressed as a player would.
    At(gate + "/InputField")->GetComponent<engine::InputField>()->set_text("7729");
    Tap(gate + "/Enter");
    Frames(10);
    const std::string tools = "SimpleCanvas/HiddenMenu/Background/RectView/Content/Lines/Tools/";
    const std::vector<std::string> toolButtons = {tools + "Rate app", tools + "Test Helper", tools + "Clear data",
                                                  tools + "Close"};
    ExpectShown("hidden-menu", {toolButtons}, toolButtons);
    Tap(tools + "Close");
    EXPECT_TRUE(SceneUp("MainMenu"));
}

TEST_P(OtherScreenShapes, TheCitysMissionButtonAndTimerBesideTheDrivingButtons) {
    Tap("Canvas/PlayButton");
    ASSERT_TRUE(SceneUp("City"));
    Frames(30);
    Tap("Canvas/SelectUI/ShopButton");
    Frames(30);
    // These four are switched on by hand instead of playing up to a mission and a reward. Left
    // inactive, they would be skipped by the layout check, and ExpectReadable would fail on the
    // texts inside the banner and the gain.
    At("Canvas/MissionButton")->SetActive(true);
    At("Canvas/MissionTimer/Pivot")->SetActive(true);
    At("Canvas/GameUI/MissionBanner/Panel")->SetActive(true);
    At("Canvas/CoinsPanel/Gain")->SetActive(true);
    Frames(2);
    ExpectShown("missions", {kDriving}, {"Canvas/MissionButton", "Canvas/GameUI/TouchControls/GasButton"});
    ExpectReadable(Shot("missions.png"), kDrivingTexts);
}

// Each race's panels, one at a time, over its screen; the last race offers no advert when paused.
TEST_P(OtherScreenShapes, EachRacesPausePanelAndEndPanels) {
    for (const std::string level : {"level1", "level2"}) {
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(level);
        ASSERT_TRUE(SceneUp(level));
        Frames(10);
        ExpectLaidOut(kRace);
        Tap("Canvas/PauseButton");
        Frames(30);
        const std::string pause = "Canvas/PausePanel/Box";
        std::vector<std::string> pauseButtons = {pause + "/ResumeButton", pause + "/MainMenuButton"};
        // Checks both ways: the advert button must exist in level1 and must be absent in level2.
        // Only then is it added to the list, since a path that finds nothing fails the layout
        // check.
        EXPECT_EQ(At(pause + "/WatchAdButton") != nullptr, level == "level1");
        if (level == "level1") pauseButtons.insert(pauseButtons.begin() + 1, pause + "/WatchAdButton");
        // The title is measured for layout along with the buttons but kept out of their list,
        // because ExpectDrawn reads an Image from each entry.
        std::vector<std::string> pauseWidgets = {pause + "/Title"};
        pauseWidgets.insert(pauseWidgets.end(), pauseButtons.begin(), pauseButtons.end());
        ExpectShown(level + "-pause", {{pause}, pauseWidgets}, pauseButtons);
        // Closes the pause panel by its own button, so that it does not lie under or over the end
        // panels shown next.
        Tap(pause + "/ResumeButton");
        Frames(30);
        const std::string win = "Canvas/WinPanel/Box";
        const std::vector<std::string> winButtons = {win + "/NextLevelButton", win + "/RestartButton",
                                                     win + "/MainMenuButton"};
        ExpectPanel("Canvas/WinPanel",
                    {{win},
                     {win + "/Title", win + "/ReplayButton", win + "/Reward", win + "/Time", winButtons[0],
                      winButtons[1], winButtons[2]}},
                    winButtons);
        const std::string fail = "Canvas/FailPanel/Box";
        for (const std::string& resume : {fail + "/ResumeButton", fail + "/AdvertButton"}) {
            // The button is switched on while its panel is still hidden, so both appear together,
            // and switched off afterwards so that it is not on show when the other way to resume
            // has its turn.
            At(resume)->SetActive(true);
            const std::vector<std::string> failButtons = {resume, fail + "/RestartButton", fail + "/MainMenuButton"};
            ExpectPanel(
                "Canvas/FailPanel",
                {{fail}, {fail + "/Title", fail + "/ReplayButton", failButtons[0], failButtons[1], failButtons[2]}},
                failButtons);
            At(resume)->SetActive(false);
        }
    }
}

// Runs this fixture's five tests on all seven shapes, 35 runs in all. The test written for the
// base fixture is not repeated, as GoogleTest ties a TEST_P to the fixture it names.
INSTANTIATE_TEST_SUITE_P(Shipped, OtherScreenShapes, ::testing::ValuesIn(kEveryShape),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A window resized mid-scene, as a player drags its border: the menu lays itself out again.
class WindowResize : public zuv::test::WindowedGame {};

TEST_F(WindowResize, TheMenuFollowsTheWindowIntoLandscapeAndBack) {
    ASSERT_TRUE(SceneUp("MainMenu"));
    // The quit button's place stands for the whole layout, as it differs between portrait and
    // landscape. The button is looked up afresh on each call.
    const auto quitAt = [] { return At("Canvas/QuitButton")->rect()->anchoredPosition; };
    const glm::vec2 portrait = quitAt();
    // Landscape first, then portrait; the starting place is taken before any resize, so the menu
    // must already be in its portrait layout then.
    for (const auto& [width, height] : {std::pair{800, 500}, std::pair{540, 960}}) {
        game->window()->Resize(width, height);
        // The new size reaches Screen only as frames run, so this waits up to 60 frames for it;
        // measuring earlier could read the old layout.
        ASSERT_TRUE(FramesUntil([&] { return Screen::width() == width && Screen::height() == height; }, 60))
            << "the window did not take " << width << "x" << height;
        Frames(2);
        EXPECT_EQ(Screen::orientation() == engine::ScreenOrientation::LandscapeLeft, width > height);
        ExpectLaidOut(kMenu);
        // Exact comparison in both directions: at 800x500 the button must have moved, and at
        // 540x960 it must be back precisely where it began, so no drift from the round trip is
        // accepted.
        EXPECT_EQ(quitAt() == portrait, width < height) << "laid out for " << width << "x" << height;
        // Opening and closing a panel shows that taps, and not just the drawing, follow the new
        // layout, since Tap fails when its point does not reach the widget.
        Tap("Canvas/LanguageButton");
        Frames(60);
        Tap("Canvas/LanguagePanel/CloseButton");
        Frames(60);
    }
}

}  // namespace
