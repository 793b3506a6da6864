#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/InputField.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

using zuv::test::Contrast;
using zuv::test::Picture;

// The lowest contrast a text may have against what is drawn behind it (WCAG's level for body text).
constexpr double kLeast = 4.5;

std::string PathOf(const engine::SceneObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent ? PathOf(parent->gameObject()) + "/" + object.name() : object.name();
}

// The text's colour as drawn: its alpha times that of every opacity group above it.
engine::Color DrawnColour(const engine::Text& text) {
    engine::Color c = text.color;
    for (const engine::Transform* t = &text.transform(); t; t = t->parent())
        if (const auto* group = t->GetComponent<engine::OpacityGroup>(); group && group->enabled()) c.a *= group->alpha;
    return c;
}

const engine::Canvas* RootCanvasOf(const engine::SceneObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* canvas = t->GetComponent<engine::Canvas>()) return &canvas->rootCanvas();
    return nullptr;
}

// The text's rectangle on the screen, in screen points from the lower-left: a world canvas's
// through the main camera. False when it is behind the camera.
bool ScreenCorners(const engine::Text& text, std::array<glm::vec3, 4>& corners) {
    corners = text.gameObject().rect()->GetWorldCorners();
    const engine::Canvas* canvas = RootCanvasOf(text.gameObject());
    if (!canvas || canvas->renderMode != engine::RenderMode::WorldSpace) return true;
    const engine::Camera& camera = *engine::Camera::allCameras().front();
    for (glm::vec3& c : corners) {
        c = camera.WorldToScreenPoint(c);
        if (c.z <= 0) return false;
    }
    return true;
}

// Something that takes taps lies over the text's middle (a pop-up's dimmed ground, a button
// over the world): what is under it is not meant to be read.
bool Covered(const engine::Text& text, const std::array<glm::vec3, 4>& corners) {
    const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
    const engine::SceneObject* hit = engine::UiRaycaster::Raycast(middle);
    if (!hit || hit == &text.gameObject()) return false;
    return !text.transform().IsChildOf(&hit->transform()) && !hit->transform().IsChildOf(&text.transform());
}

// The shipped game's screens, each text measured against what is drawn behind its letters.
class ReadableTexts : public zuv::test::WindowedGame {
protected:
    void Reach(const std::string& scene) { ASSERT_TRUE(SceneUp(scene)) << scene; }
    static engine::SceneObject* At(const std::string& path) {
        const auto slash = path.find('/');
        engine::SceneObject* root = engine::SceneObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* found = root->transform().Find(path.substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }
    static void Tap(const std::string& path) {
        const engine::SceneObject* widget = At(path);
        ASSERT_NE(widget, nullptr) << path;
        const auto corners = widget->rect()->GetWorldCorners();
        ASSERT_NE(engine::UiRaycaster::Click((glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f), nullptr)
            << path;
    }

    // Every text drawn now, in every loaded scene and the service canvas.
    static std::vector<engine::Text*> DrawnTexts() {
        std::vector<engine::Text*> texts;
        engine::World::Get().scenes().ForEachRoot([&](engine::SceneObject& root) {
            for (engine::Text* text : root.GetComponentsInChildren<engine::Text>())
                if (text->isActiveAndEnabled() && !text->text.empty() && DrawnColour(*text).a > 0) texts.push_back(text);
        });
        return texts;
    }

    // The screen drawn with and without its texts: each text's letters are the pixels of its
    // rectangle that the text changes, and the contrast of its colour against the pixels behind
    // them must reach kLeast for nine in ten of them (the edges of a box may run through a few).
    void ExpectReadable(const std::string& screen) {
        const std::vector<engine::Text*> texts = DrawnTexts();
        const Picture with = Shot(screen + ".png");
        for (engine::Text* text : texts) text->set_enabled(false);
        const Picture without = Shot(screen + "-bare.png");
        for (engine::Text* text : texts) text->set_enabled(true);
        double lowest = 1e9;
        std::string lowestPath;
        for (const engine::Text* text : texts) {
            std::array<glm::vec3, 4> corners;
            if (!ScreenCorners(*text, corners) || Covered(*text, corners)) continue;
            const auto [x0, y0, x1, y1] = zuv::test::PictureArea(corners, with.height());
            const engine::Color c = DrawnColour(*text);
            const glm::vec3 ink = glm::vec3(c.r, c.g, c.b) * 255.0f;
            std::vector<double> ratios;
            for (int y = std::max(y0, 0); y < std::min(y1, with.height()); ++y)
                for (int x = std::max(x0, 0); x < std::min(x1, with.width()); ++x) {
                    const glm::vec3 behind = without.At(x, y), drawn = with.At(x, y);
                    const glm::vec3 change = glm::abs(drawn - behind);
                    if (std::max({change.r, change.g, change.b}) < 8) continue;
                    ratios.push_back(Contrast(ink * c.a + behind * (1 - c.a), behind));
                }
            if (ratios.size() < 4) continue;  // nothing of it shows
            std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
            const double ratio = ratios[ratios.size() / 10];
            const std::string path = PathOf(text->gameObject());
            EXPECT_GE(ratio, kLeast) << screen << ": " << path << " \"" << text->text << "\" reads " << ratio
                                     << ":1 against what lies behind it";
            if (ratio < lowest) lowest = ratio, lowestPath = path;
        }
        std::cout << screen << ": " << texts.size() << " texts, the lowest contrast " << lowest << ":1 ("
                  << lowestPath << ")\n";
    }
};

TEST_F(ReadableTexts, TheMainMenuItsPanelsAndTheQuitQuestion) {
    Reach("MainMenu");
    Frames(2);
    ExpectReadable("menu");
    Tap("Canvas/LanguageButton");
    Frames(60);
    ExpectReadable("languages");
    Tap("Canvas/LanguagePanel/CloseButton");
    Frames(60);
    Tap("Canvas/SettingsButton");
    Frames(60);
    ExpectReadable("settings");
    Tap("Canvas/SettingsPanel/Box/ControlsButton");
    Frames(60);
    ExpectReadable("controls");
    Tap("Canvas/ControlsPanel/Box/CloseButton");
    Frames(60);
    Tap("Canvas/SettingsPanel/Box/CloseButton");
    Frames(60);
    Tap("Canvas/QuitButton");
    Frames(30);
    ExpectReadable("quit");
}

TEST_F(ReadableTexts, TheMenuAndRatingScenesAndTheDeveloperMenu) {
    Reach("MainMenu");
    for (const char* scene : {"MenuScene", "RateMeScene"}) {
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
        Reach(scene);
        Frames(2);
        ExpectReadable(scene);
    }
    ZUV::SceneManagement::SceneLoaderBase::SwitchToScene("MainMenu");
    Reach("MainMenu");
    Frames(2);
    for (int tap = 0; tap < 6; ++tap) Tap("Canvas/HiddenSpot"), Frames(1);
    Reach("HiddenMenu");
    Frames(2);
    ExpectReadable("gate");
    const std::string gate = "SimpleCanvas/AccessGate/Vertical";
    At(gate + "/InputField")->GetComponent<engine::InputField>()->set_text("7729");
    Tap(gate + "/Enter");
    Frames(10);
    ExpectReadable("hidden-menu");
}

// The garage with each car of the catalogue (a press on a car the coins do not cover shows its
// message), then the city's driving screen.
TEST_F(ReadableTexts, TheGarageAndTheDrivingScreen) {
    Reach("MainMenu");
    Tap("Canvas/PlayButton");
    Reach("City");
    Frames(30);
    const auto* garage = At("Garage")->GetComponent<Gameplay::CarSelectionState>();
    for (const auto& car : garage->_vehileContainerDatas) {
        if (!garage->_shopButton->_buttonIsOpen) Tap("Canvas/SelectUI/ShopButton"), Frames(2);
        ExpectReadable("garage-" + car.id);
        Tap("Canvas/SelectUI/RightArrow");
        Frames(10);
    }
    Tap("Canvas/SelectUI/ShopButton");
    Frames(30);
    for (const char* widget : {"Canvas/MissionButton", "Canvas/MissionTimer/Pivot"}) At(widget)->SetActive(true);
    Frames(2);
    ExpectReadable("driving");
}

// Each race's screen with the buttons of its end, then its pause, win and fail panels (the fail
// panel with each of its ways to resume).
TEST_F(ReadableTexts, EachRaceAndItsPanels) {
    Reach("MainMenu");
    for (const std::string level : {"level1", "level2"}) {
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(level);
        Reach(level);
        Frames(10);
        for (const char* end : {"Canvas/NextButton", "Canvas/MenuButton", "Canvas/WatchAdButton"})
            if (engine::SceneObject* button = At(end)) button->SetActive(true);
        Frames(2);
        ExpectReadable(level);
        Tap("Canvas/PauseButton");
        Frames(30);
        ExpectReadable(level + "-pause");
        Tap("Canvas/PausePanel/Box/ResumeButton");
        Frames(30);
        At("Canvas/WinPanel")->SetActive(true);
        Frames(2);
        ExpectReadable(level + "-win");
        At("Canvas/WinPanel")->SetActive(false);
        for (const char* resume : {"ResumeButton", "AdvertButton"}) {
            engine::SceneObject* button = At(std::string("Canvas/FailPanel/Box/") + resume);
            button->SetActive(true);
            At("Canvas/FailPanel")->SetActive(true);
            Frames(2);
            ExpectReadable(level + "-fail-" + resume);
            At("Canvas/FailPanel")->SetActive(false);
            button->SetActive(false);
        }
    }
}

}  // namespace
