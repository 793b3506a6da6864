#include "ui_services/PausePanel.hpp"

#include "ads_interop/AdsInterop.hpp"
#include "engine/Gamepad.hpp"
#include "engine/Screen.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "foundation/lifecycle/PauseManager.hpp"

namespace ZUV {
namespace {

// The value of defaultSleepTimeout before the screen's has been read.
constexpr int kNotRead = -10;

}  // namespace

void PausePanel::Start() {
    DialoguePanel::Start();
    // The base hides the panel on its first frame; a game paused already must still show it.
    if (PauseManager::IsPaused()) OnPause(true);
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    OnPause(PauseManager::IsPaused());
    PauseManager::add_OnPause({this, &PausePanel::OnPause});
    KeyListener::add_OnKeyPressed({this, &PausePanel::KeyListener_OnKeyPressed});
    KeyListener::AddKey(engine::Gamepad::KeyFor(engine::GamepadButton::Start));
    if (show_on_esc) KeyListener::AddKey(engine::KeyCode::Escape);
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::remove_OnPause({this, &PausePanel::OnPause});
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    // The resume above no longer reaches this panel: let the screen sleep again here.
    if (isVisible()) ApplySleepTimeout(false);
    // Whatever show_on_esc has become since, no key may reach a panel that is off.
    KeyListener::remove_OnKeyPressed({this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    ApplySleepTimeout(param);
}

void PausePanel::OnApplicationPause(bool pause) {
    if (pause && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnPause(bool pause) {
    if (!ADS::AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::KeyListener_OnKeyPressed(engine::KeyCode key) {
    // Another listener may list the back key; a pad's Start always pauses.
    if ((key == engine::KeyCode::Escape && show_on_esc) ||
        key == engine::Gamepad::KeyFor(engine::GamepadButton::Start))
        PauseManager::TogglePause();
}

void PausePanel::ApplySleepTimeout(bool shown) {
    if (defaultSleepTimeout == kNotRead) defaultSleepTimeout = engine::Screen::sleepTimeout();
    if (defaultSleepTimeout == engine::SleepTimeout::NeverSleep) return;
    engine::Screen::set_sleepTimeout(shown ? engine::SleepTimeout::NeverSleep : defaultSleepTimeout);
}

}  // namespace ZUV
