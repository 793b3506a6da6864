/*
 * Counts taps on one hidden spot and turns a full series into a scene change followed by the
 * access gate. Both pointer handlers feed CountTap, which owns the count and its single timer;
 * ShowAccessWindow then hands ShowWindow to the gate as the step to take next. The opened flag and
 * the build event sit in the current context, not in the component, so they do not depend on one
 * spot.
 */
#include "devmenu/HiddenInformation.hpp"

#include "devmenu/AccessGateWindow.hpp"
#include "devmenu/HiddenWindow.hpp"
#include "engine/Collider.hpp"
#include "engine/AsyncOperation.hpp"
#include "engine/Context.hpp"
#include "engine/SceneManager.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV {
namespace {

struct HiddenInformationState {
    bool isOpened = false;
    SafeEvent<void(engine::Transform*)> onCreateGUI;
};

HiddenInformationState& MenuState() { return engine::Context::Of<HiddenInformationState>(); }

// A collider's tap goes down, up and clicks: only one of those may count.
bool IsOnCollider(const engine::Component& spot) {
    return spot.gameObject().GetComponent<engine::Collider>() != nullptr;
}

}  // namespace

void HiddenInformation::OnPointerClick(const engine::PointerEventData&) {
    if (!IsOnCollider(*this)) CountTap();
}

void HiddenInformation::OnPointerDown(const engine::PointerEventData&) {
    if (IsOnCollider(*this)) CountTap();
}

void HiddenInformation::CountTap() {
    if (!active) return;
    // The timer starts with the first tap and later taps do not restart it, so the limit covers
    // the whole series, not the pause between two taps.
    if (clicksInRow == 0) {
        const engine::Ref<HiddenInformation> self = this;
        clear_ = DelayedCallHandler::Invoke(this, [self] { if (self) self->ClearCountClicks(); }, kSeriesSeconds);
    }
    if (++clicksInRow < kTapsToOpen) return;
    // Left running, the old timer would fire into the next series and clear its count early.
    DelayedCallHandler::StopDelayedCall(clear_);
    clicksInRow = 0;
    ShowAccessWindow();
}

void HiddenInformation::ClearCountClicks() { clicksInRow = 0; }

void HiddenInformation::OnDestroy() { DelayedCallHandler::StopDelayedCall(clear_); }

// The gate opens once the menu's scene has replaced the one left.
void HiddenInformation::ShowAccessWindow() {
    // Read before the load starts, and captured by value below, because this function has returned
    // by the time the load completes.
    const std::string back = engine::SceneManager::GetActiveScene().name();
    const auto load = engine::SceneManager::LoadSceneAsync(kSceneName);
    if (!load) {
        Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::Game,
                                           std::string("The scene list has no ") + kSceneName);
        return;
    }
    load->add_completed([back](engine::AsyncOperation&) {
        Utility::AccessGateWindow::Open(ZUVSettings::settings().hidden_menu_access_code, &HiddenInformation::ShowWindow,
                                        back, true);
    });
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) { HiddenWindow::Open(backToSceneName); }

bool HiddenInformation::isOpened() { return MenuState().isOpened; }

void HiddenInformation::set_isOpened(bool opened) { MenuState().isOpened = opened; }

SafeEvent<void(engine::Transform*)>& HiddenInformation::onCreateGUI() { return MenuState().onCreateGUI; }

}  // namespace ZUV
