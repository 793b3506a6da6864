#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"
#include "engine/Camera.hpp"
#include "engine/Fog.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Light.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/WindowedGame.hpp"
#include "ui_services/ServiceMessage.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

namespace fs = std::filesystem;
using zuv::test::Picture;
using zuv::test::PictureArea;

// The shipped game in its window, with a player's taps.
class ShippedScreens : public zuv::test::WindowedGame {
protected:
    // A scene is up once it is loaded and the fade has lifted.
    void Reach(const std::string& scene) { ASSERT_TRUE(SceneUp(scene)) << scene; }
    void ReachMenu() { Reach("MainMenu"); }
    // The middle of a widget as drawn, in screen points (from the lower-left).
    static glm::vec2 Middle(const engine::SceneObject& widget) {
        const auto [x0, y0, x1, y1] = PictureArea(widget.rect()->GetWorldCorners(), engine::Screen::height());
        return {(x0 + x1) / 2.0f, engine::Screen::height() - (y0 + y1) / 2.0f};
    }
    // A player's tap where the widget is drawn.
    static void Tap(const char* object) {
        const engine::SceneObject* found = engine::SceneObject::Find(object);
        ASSERT_NE(found, nullptr) << object;
        ASSERT_NE(engine::UiRaycaster::Click(Middle(*found)), nullptr) << object;
    }
    static std::array<int, 4> AreaOf(const char* object, int inset) {
        const engine::SceneObject* found = engine::SceneObject::Find(object);
        EXPECT_NE(found, nullptr) << object;
        return found ? PictureArea(found->rect()->GetWorldCorners(), engine::Screen::height(), inset)
                     : std::array<int, 4>{};
    }
};

TEST_F(ShippedScreens, MainMenuShowsItsButtonsAndTitle) {
    ReachMenu();
    const Picture menu = Shot("menu.png");
    ASSERT_EQ(menu.width(), 540);
    ASSERT_EQ(menu.height(), 960);

    // The play button's colour fills its left end, clear of the label.
    const auto [bx0, by0, bx1, by1] = AreaOf("PlayButton", 3);
    const glm::vec3 button = menu.Mean(bx0, by0, bx0 + 40, by1);
    const engine::Color paint = engine::SceneObject::Find("PlayButton")->GetComponent<engine::Image>()->color;
    EXPECT_NEAR(button.r, paint.r * 255, 3);
    EXPECT_NEAR(button.g, paint.g * 255, 3);
    EXPECT_NEAR(button.b, paint.b * 255, 3);

    // The title is drawn in its colour: a share of its box, not all of it, and none below.
    const auto [tx0, ty0, tx1, ty1] = AreaOf("Title", 0);
    const engine::Color title = engine::SceneObject::Find("Title")->GetComponent<engine::Text>()->color;
    const glm::vec3 ink = glm::vec3(title.r, title.g, title.b) * 255.0f;
    const int area = (tx1 - tx0) * (ty1 - ty0);
    const int inked = menu.Count(tx0, ty0, tx1, ty1, ink, 25);
    EXPECT_GT(inked, area / 30);
    EXPECT_LT(inked, area / 2);
    EXPECT_EQ(menu.Count(tx0, ty1 + 20, tx1, ty1 + 60, ink, 25), 0);
}

TEST_F(ShippedScreens, FadeDarkensTheScreenByItsAlpha) {
    ReachMenu();
    const Picture before = Shot("menu.png");
    const glm::vec3 corner = before.Mean(5, 5, 60, 60);

    // The player clicks the play button where it is drawn; the change to the city fades out.
    Tap("PlayButton");
    const engine::OpacityGroup* fade = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        const engine::SceneObject* screen = engine::SceneObject::Find("FadeScreen");
        fade = screen ? screen->GetComponent<engine::OpacityGroup>() : nullptr;
        return fade && fade->alpha > 0.35f && fade->alpha < 0.75f;
    }));
    const float alpha = fade->alpha;
    const glm::vec3 dimmed = Shot("fade.png").Mean(5, 5, 60, 60);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dimmed[c], corner[c] * (1 - alpha), 3) << "channel " << c;
}

// The panel dims the screen behind its light box; the service message is a dark strip of
// white text at the bottom.
TEST_F(ShippedScreens, WarningPanelAndServiceMessageLookLikeWhatTheyAre) {
    ReachMenu();
    const glm::vec3 corner = Shot("menu.png").Mean(5, 5, 60, 60);
    ZUV::WarningPanel::ShowNoConnection();
    ZUV::ServiceMessage::Show("Нет соединения");
    Frames(30);
    const Picture shown = Shot("panel.png");

    const glm::vec3 dimmed = shown.Mean(5, 5, 60, 60);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dimmed[c], corner[c] * 0.4f, 3) << "channel " << c;
    const auto [bx0, by0, bx1, by1] = AreaOf("Box", 0);
    EXPECT_GT(shown.Count(bx0, by0, bx1, by1, glm::vec3(0.95f * 255), 2), (bx1 - bx0) * (by1 - by0) / 2);

    const auto [mx0, my0, mx1, my1] = AreaOf("ServiceMessage", 0);
    EXPECT_GT(shown.Count(mx0, my0, mx1, my1, glm::vec3(255), 40), 100);  // the Cyrillic letters
}

// Each of the menu's buttons takes the taps at its middle; the language panel slides up over
// them, its title light on its dark ground and its close button on top.
TEST_F(ShippedScreens, MenuButtonsStayClearAndTheLanguagePanelCoversThem) {
    ReachMenu();
    for (const char* button : {"PlayButton", "Level1Button", "Level2Button", "MenuButton", "RateButton",
                               "SettingsButton", "LanguageButton", "QuitButton"}) {
        const engine::SceneObject* hit = engine::UiRaycaster::Raycast(Middle(*engine::SceneObject::Find(button)));
        EXPECT_EQ(hit ? hit->name() : "nothing", button);
    }

    Tap("LanguageButton");
    Frames(60);
    const engine::SceneObject* panel = engine::SceneObject::Find("LanguagePanel");
    const engine::SceneObject* close = &panel->transform().Find("CloseButton")->gameObject();
    const engine::SceneObject* hit = engine::UiRaycaster::Raycast(Middle(*engine::SceneObject::Find("QuitButton")));
    EXPECT_TRUE(hit && (hit == panel || hit->transform().IsChildOf(&panel->transform())))
        << (hit ? hit->name() : "nothing") << " over the panel";
    EXPECT_EQ(engine::UiRaycaster::Raycast(Middle(*close)), close);

    const Picture shown = Shot("languages.png");
    const engine::SceneObject* title = &panel->transform().Find("Title")->gameObject();
    const auto [tx0, ty0, tx1, ty1] = PictureArea(title->rect()->GetWorldCorners(), engine::Screen::height());
    EXPECT_GT(shown.Count(tx0, ty0, tx1, ty1, glm::vec3(0.95f * 255), 30), (tx1 - tx0) * (ty1 - ty0) / 40);

    // The panel is opaque: over the quit button's end, between the list and the close button,
    // only its own colour.
    const engine::Color paint = panel->GetComponent<engine::Image>()->color;
    const glm::vec3 ground(paint.r, paint.g, paint.b);
    const auto [qx0, qy0, qx1, qy1] = AreaOf("QuitButton", 3);
    const glm::vec3 over = shown.Mean(qx0, qy0 + 20, qx0 + 30, qy0 + 45);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(over[c], ground[c] * 255, 1.5) << "channel " << c;
}

// The language list marks the current language, and the mark follows a change.
TEST_F(ShippedScreens, TheLanguageListMarksTheCurrentLanguage) {
    ReachMenu();
    Tap("LanguageButton");
    Frames(60);
    const auto marked = [this](const Picture& shot) {
        std::vector<std::string> names;
        const engine::Transform* list = engine::SceneObject::Find("LanguagePanel")->transform().Find("List/Content");
        for (const auto& toggle : list->gameObject().children()) {
            const auto [x0, y0, x1, y1] = PictureArea(toggle->rect()->GetWorldCorners(), engine::Screen::height());
            if (shot.Count(x0, y0, x0 + 12, y1, glm::vec3(255, 0.8f * 255, 0.1f * 255), 3) > (y1 - y0) * 6)
                names.push_back(toggle->name());
        }
        return names;
    };
    EXPECT_THAT(marked(Shot("english.png")), testing::ElementsAre("English"));
    Tap("German");
    Frames(10);
    EXPECT_THAT(marked(Shot("german.png")), testing::ElementsAre("German"));
}

// The drawn colour of a lit surface of the city, as the renderer shades it: colour × (ambient + sun ×
// facing), then faded into the camera's fog by distance.
glm::vec3 Shaded(const engine::SceneObject& surface, glm::vec3 normal, glm::vec3 at) {
    const engine::SceneObject* sunObject = engine::SceneObject::Find("Sun");
    const auto* sun = sunObject->GetComponent<engine::Light>();
    const auto rgb = [](engine::Color c) { return glm::vec3(c.r, c.g, c.b); };
    const float facing = std::abs(glm::dot(normal, -sunObject->transform().forward()));
    glm::vec3 lit = rgb(surface.GetComponent<engine::MeshRenderer>()->color) *
                    (rgb(sun->ambient) + rgb(sun->color) * sun->intensity * facing);
    const engine::Camera& camera = *engine::Camera::allCameras().front();
    if (const auto* fog = camera.GetComponent<engine::Fog>()) {
        const float far = glm::distance(at, camera.transform().position());
        lit = glm::mix(lit, rgb(fog->color), std::clamp((far - fog->start) / (fog->end - fog->start), 0.0f, 1.0f));
    }
    return glm::min(lit, 1.0f) * 255.0f;
}

// Where the sight line from `eye` to a box-shaped object's centre meets the box: the face's
// outward normal and the point, in world space.
std::pair<glm::vec3, glm::vec3> FaceSeen(glm::vec3 eye, const engine::SceneObject& box) {
    const glm::quat turn = box.transform().rotation();
    const glm::vec3 centre = box.transform().position();
    const glm::vec3 from = glm::inverse(turn) * (eye - centre);
    const glm::vec3 half = box.GetComponent<engine::MeshFilter>()->size * 0.5f;
    int axis = 0;
    float enter = -1;
    for (int i = 0; i < 3; ++i)
        if (std::abs(from[i]) > 1e-6f)
            if (const float t = 1 - half[i] / std::abs(from[i]); t > enter) enter = t, axis = i;
    glm::vec3 normal(0);
    normal[axis] = from[axis] > 0 ? 1.0f : -1.0f;
    return {turn * normal, eye + (centre - eye) * enter};
}

// The top-most flat surface (a road or junction, else the ground) drawn at a point of the city
// outside the garage.
const engine::SceneObject* SurfaceAt(glm::vec3 at) {
    const engine::SceneObject* top = engine::SceneObject::Find("Ground");
    const auto visit = [&](auto& self, const engine::SceneObject& object) -> void {
        if (const auto* filter = object.GetComponent<engine::MeshFilter>()) {
            const glm::vec3 d = glm::abs(at - object.transform().position());
            if (d.x <= filter->size.x / 2 && d.z <= filter->size.z / 2 &&
                object.transform().position().y > top->transform().position().y)
                top = &object;
        }
        for (const auto& child : object.children()) self(self, *child);
    };
    visit(visit, *engine::SceneObject::Find("Roads"));
    return top;
}

// The city's garage and streets as the player sees them, with the first car of the catalogue.
class CityScreens : public ShippedScreens {
protected:
    void SetUp() override {
        ShippedScreens::SetUp();
        ReachMenu();
        Tap("PlayButton");
        Reach("City");
        Frames(30);
        car = engine::SceneObject::Find("Car_hatch");
        ASSERT_NE(car, nullptr);
    }
    static glm::vec3 OnScreen(glm::vec3 world) {
        return engine::Camera::allCameras().front()->WorldToScreenPoint(world);
    }
    // The car's body where the camera shows its centre: the face the sight line meets, shaded.
    void ExpectPaintAtCarCentre(const Picture& shot) const {
        const glm::vec3 p = OnScreen(car->transform().position());
        const int x = static_cast<int>(p.x), y = shot.height() - static_cast<int>(p.y);
        const auto [normal, at] = FaceSeen(engine::Camera::allCameras().front()->transform().position(), *car);
        const glm::vec3 seen = shot.Mean(x - 2, y - 2, x + 3, y + 3), paint = Shaded(*car, normal, at);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], paint[c], 3) << "channel " << c << " at " << x << "," << y;
    }

    engine::SceneObject* car = nullptr;
};

// The orbit camera circles the car on show and keeps it in the middle of the screen.
TEST_F(CityScreens, GarageShowsTheCarInTheMiddle) {
    const Picture garage = Shot("garage.png");
    const glm::vec3 p = OnScreen(car->transform().position());
    EXPECT_NEAR(p.x, garage.width() / 2.0f, garage.width() / 10.0f);
    EXPECT_NEAR(p.y, garage.height() / 2.0f, garage.height() / 10.0f);
    ExpectPaintAtCarCentre(garage);
}

// Driving off down the road: the following camera shows the car ahead and the road below.
TEST_F(CityScreens, DrivingFrameShowsTheCarAndTheRoad) {
    const glm::vec3 spawn = car->transform().position();
    Tap("ShopButton");  // an open car: the first press drives it
    Frames(2);
    engine::Input::KeyPressed(engine::KeyCode::UpArrow);
    Frames(90);
    engine::Input::KeyReleased(engine::KeyCode::UpArrow);
    Frames(30);
    ASSERT_GT(glm::distance(car->transform().position(), spawn), 5.0f) << "the car did not drive off";
    const Picture city = Shot("city.png");
    ExpectPaintAtCarCentre(city);

    // The lower part of the frame, above the on-screen pedals, shows what lies on the ground
    // there, lit from above.
    const engine::Camera& camera = *engine::Camera::allCameras().front();
    const float x = city.width() / 2.0f, y = city.height() * 0.20f;
    const glm::vec3 near = camera.ScreenToWorldPoint({x, y, 1}), far = camera.ScreenToWorldPoint({x, y, 2});
    const glm::vec3 ground = near + (far - near) * (near.y / (near.y - far.y));
    const engine::SceneObject* floor = engine::SceneObject::Find("GarageFloor");
    ASSERT_GT(ground.z, floor->transform().position().z + floor->GetComponent<engine::MeshFilter>()->size.z / 2)
        << "the foot of the frame still shows the garage";
    const glm::vec3 drawn = Shaded(*SurfaceAt(ground), {0, 1, 0}, ground);
    const int px = static_cast<int>(x), py = city.height() - static_cast<int>(y);
    const glm::vec3 seen = city.Mean(px - 10, py - 5, px + 10, py + 5);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(seen[c], drawn[c], 3) << "channel " << c << " of " << SurfaceAt(ground)->name();
}

// A session in a window plays on the simulated clock and writes what it shows.
TEST(WindowedSession, ScreenshotCommandWritesTheFrameShown) {
    app::GameOptions options;
    options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
    options.window = true;
    const fs::path file =
        fs::temp_directory_path() / ("zuv-session-" + std::to_string(std::random_device{}()) + ".png");
    std::ostringstream out;
    const int status = app::ScriptSession(options, out)
                           .Play("run until scene MainMenu timeout 5s\nrun 1s\nscreenshot " + file.string() +
                                 "\nexpect scene MainMenu\n");
    EXPECT_EQ(status, app::ScriptSession::kPassed) << out.str();
    const Picture shot = Picture::Read(file);
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 960);
    fs::remove(file);
}

// Where there is no display the game runs headless and says so.
TEST(NoDisplay, TheGameRunsHeadlessSayingSo) {
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    app::GameOptions options;
    options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
    options.dataDir = fs::temp_directory_path() / ("zuv-nodisplay-" + std::to_string(std::random_device{}()));
    options.window = true;
    options.seconds = 0.1;
    testing::internal::CaptureStderr();
    {
        app::GameApp game(options);
        ASSERT_TRUE(game.Start());
        EXPECT_FALSE(game.windowed());
        EXPECT_TRUE(game.Run());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no window (no display); running headless"));
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    fs::remove_all(options.dataDir);
}

}  // namespace
