#pragma once

#include <string>

#include "devmenu/HiddenInformation.hpp"
#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "ui_services/CanvasConstructor.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace zuv::test {

/// The framework booted in "InitScene" with a hidden spot on a canvas there; helpers to open
/// the access gate and the menu as a tester does.
class DevMenuFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        engine::UiRect* canvas = ZUV::CanvasConstructor::CreateSimpleCanvas();
        engine::UiRect* rect = nullptr;
        engine::SceneObject* spotObject = ZUV::CanvasConstructor::AddObject("Spot", canvas, rect);
        spotObject->AddComponent<engine::Image>();
        spot = spotObject->AddComponent<ZUV::HiddenInformation>();
    }

    static engine::SceneObject* Named(const char* name) { return engine::SceneObject::Find(name); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    /// Taps the spot `taps` times, one frame apart.
    void Tap(int taps) {
        for (int i = 0; i < taps; ++i) {
            Click(&spot->gameObject());
            Step();
        }
    }
    /// Six taps, then the frames until the gate is up.
    void OpenGate() {
        Tap(ZUV::HiddenInformation::kTapsToOpen);
        ASSERT_GE(FramesUntil([] { return Named("Enter") != nullptr; }, 10), 0);
    }
    /// Types `code` into the gate and presses "Enter".
    void Enter(const std::string& code) {
        Named("InputField")->GetComponent<engine::InputField>()->set_text(code);
        Click(Named("Enter"));
        Step();
    }
    /// Through the gate with the settings' code, then the frames until the menu is built.
    void OpenMenu() {
        OpenGate();
        Enter("7729");
        ASSERT_GE(FramesUntil([] { return Named("HiddenMenu") && !Named("Loading"); }, 20), 0);
    }

    engine::Ref<ZUV::HiddenInformation> spot;
};

}  // namespace zuv::test
