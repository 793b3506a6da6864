/*
 * Builds a small code prompt on its own canvas and runs a success action once the typed code
 * matches. Open creates the window and then its controls, whose button callbacks share ownership
 * of it and lead to the check or the cancel path. Wrong codes are counted in a lock kept in the
 * engine context, outside any window, so all gates of one context share the count and the waiting
 * time.
 */
#include "devmenu/AccessGateWindow.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/Button.hpp"
#include "engine/Context.hpp"
#include "engine/InputField.hpp"
#include "engine/LayoutGroup.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"

namespace ZUV::Utility {
namespace {

// Survives the gate itself: closing and reopening it does not reset the count.
struct AccessGateLock {
    int wrongInRow = 0;
    double lockedUntil = -1;  ///< real time; below 0 when not locked
};

AccessGateLock& GateLock() { return engine::Context::Of<AccessGateLock>(); }

double GateRealNow() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Takes as long for every typed code of a length: no early exit on the first difference.
bool SameCode(const std::string& typed, const std::string& expected) {
    const std::size_t length = std::max(typed.size(), expected.size());
    // The length difference is recorded first, since the loop pads the shorter string with zeros.
    // With "12" against "123" this starts at 1, and OR-ing can never clear it. An empty expected
    // code matches nothing, not even empty input.
    unsigned char difference = typed.size() == expected.size() ? 0 : 1;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char a = i < typed.size() ? static_cast<unsigned char>(typed[i]) : 0;
        const unsigned char b = i < expected.size() ? static_cast<unsigned char>(expected[i]) : 0;
        difference |= static_cast<unsigned char>(a ^ b);
    }
    return difference == 0 && !expected.empty();
}

}  // namespace

std::shared_ptr<AccessGateWindow> AccessGateWindow::Open(std::string password, SuccessAction OnSuccess,
                                                         std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    auto gate = std::make_shared<AccessGateWindow>(CreateSimpleCanvas(), std::move(password), std::move(OnSuccess),
                                                   std::move(sceneOnCancel), destroyWindowOnSuccses);
    // Build calls shared_from_this, which works only once a shared_ptr owns the window, so it
    // cannot run inside the constructor.
    gate->Build();
    return gate;
}

AccessGateWindow::AccessGateWindow(engine::Transform* canvasRect, std::string password, SuccessAction success,
                                   std::string sceneOnCancel, bool destroyOnSuccess)
    : CanvasConstructor("AccessGate", canvasRect),
      targetValue(std::move(password)),
      OnSuccess(std::move(success)),
      returnToSceneOnCancel(std::move(sceneOnCancel)),
      destroyWindowOnSuccses(destroyOnSuccess),
      canvas_(&canvasRect->gameObject()) {}

// The buttons hold the window: it lives as long as its controls.
void AccessGateWindow::Build() {
    // The panel spans 60% of the parent's width and 40% of its height; the column below then fills
    // the panel.
    baseTran->anchorMin = {0.2f, 0.25f};
    baseTran->anchorMax = {0.8f, 0.65f};
    engine::UiRect* column = AddVertical(baseTran.get());
    column->anchorMin = {0, 0};
    column->anchorMax = {1, 1};
    column->sizeDelta = {0, 0};
    column->gameObject().GetComponent<engine::VerticalLayoutGroup>()->spacing = 10;
    engine::InputField* field = AddInputField(column);
    field->characterValidation = engine::CharacterValidation::Integer;
    passwordInput = field;
    const auto self = shared_from_this();
    AddButton(column, "Enter", [self] { self->CheckValidPassword(); })->gameObject().set_name("Enter");
    AddButton(column, "Cancel", [self] { self->CancelGate(); })->gameObject().set_name("Cancel");
}

bool AccessGateWindow::IsLocked() { return GateLock().lockedUntil >= 0 && GateRealNow() < GateLock().lockedUntil; }

void AccessGateWindow::CheckValidPassword() {
    if (!OnSuccess || !passwordInput) return;
    AccessGateLock& lock = GateLock();
    // Tested before the comparison, so even the right code is refused during a lock, and such
    // tries neither add to the count nor extend the wait.
    if (IsLocked()) {
        ZUVDebugExtensions::Warning(ZUVDebug::Game, "Access gate: locked, try again later");
        return;
    }
    if (!SameCode(passwordInput->text(), targetValue)) {
        passwordInput->set_text("");
        // Wrong codes one to four only warn; the fifth falls through to the lock.
        if (++lock.wrongInRow < kMaxWrongCodes) {
            ZUVDebugExtensions::Warning(ZUVDebug::Game, "Access gate: wrong code");
            return;
        }
        // Starting again from zero gives five new tries after the wait. A fifth wrong code at 100
        // s locks until 130 s, when codes are compared again.
        lock.wrongInRow = 0;
        lock.lockedUntil = GateRealNow() + kLockSeconds;
        // The numbers in this message are typed out, so they must be changed by hand along with
        // kLockSeconds and kMaxWrongCodes.
        ZUVDebugExtensions::Warning(ZUVDebug::Game, "Access gate: locked for 30 s after 5 wrong codes");
        return;
    }
    // Success clears both the count and the expired lock time.
    lock = {};
    const auto self = shared_from_this();  // the window may be destroyed below
    if (destroyWindowOnSuccses) DestroyWindow();
    self->OnSuccess(self->returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    // With a scene name set, the window is not destroyed here; only the scene load is requested.
    if (returnToSceneOnCancel.empty()) return DestroyWindow();
    engine::SceneManager::LoadScene(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow() {
    if (canvas_) engine::SceneObject::Destroy(canvas_.get());
}

}  // namespace ZUV::Utility
