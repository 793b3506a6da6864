#pragma once

#include <memory>
#include <string>

#include "engine/Delegate.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace ZUV::Utility {

/// The developer menu's access gate "AccessGate": a code field with "Enter" and "Cancel" on a
/// canvas of its own. The code is compared in constant time and never logged; after
/// kMaxWrongCodes wrong codes in a row every code is refused for kLockSeconds of real time.
/// Main thread only.
class AccessGateWindow : public CanvasConstructor, public std::enable_shared_from_this<AccessGateWindow> {
public:
    using SuccessAction = engine::Delegate<void(const std::string&)>;

    static constexpr int kMaxWrongCodes = 5;
    static constexpr double kLockSeconds = 30;

    /// The gate for `password`: success runs `OnSuccess(sceneOnCancel)`, closing the window
    /// first when `destroyWindowOnSuccses`; "Cancel" goes back to `sceneOnCancel`.
    static std::shared_ptr<AccessGateWindow> Open(std::string password, SuccessAction OnSuccess,
                                                  std::string sceneOnCancel, bool destroyWindowOnSuccses);

    std::string targetValue;
    SuccessAction OnSuccess;
    std::string returnToSceneOnCancel;
    bool destroyWindowOnSuccses = true;
    engine::Ref<engine::InputField> passwordInput;

    /// "Enter": the typed code against `targetValue`; a wrong code (or any while locked) only
    /// counts toward the lock.
    void CheckValidPassword();
    /// "Cancel": back to `returnToSceneOnCancel` (loaded directly), or just closes without one.
    void CancelGate();
    /// Destroys the window's canvas.
    void DestroyWindow();
    /// Every code is refused now (too many wrong ones lately).
    static bool IsLocked();

    AccessGateWindow(engine::Transform* canvasRect, std::string password, SuccessAction success,
                     std::string sceneOnCancel, bool destroyOnSuccess);

private:
    void Build();
    engine::Ref<engine::SceneObject> canvas_;
};

}  // namespace ZUV::Utility
