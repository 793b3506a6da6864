// The developer-menu entries of foundation classes: they build controls with the canvas
// constructor, which sits above the foundation, so they are defined here with the menu.

#include "engine/SceneObject.hpp"
#include "engine/Toggle.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace ZUV {

void ZUVSettings::AddUnlockProgressToHiddenMenu(engine::Transform* parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress(),
                                 [](CanvasConstructor::ChangeToggle& change, bool on) {
                                     ToggleUnlockProgressInHiddenMenu(change.toggle.get(), on);
                                 })
        ->gameObject()
        .set_name("Unlock progress");
}

namespace Utility {

void ZUVDebugExtensions::AddDebugToggleToHiddenMenu(engine::Transform* parent) {
    CanvasConstructor::AddToggle(parent, "Debug ZUV", IsSwitchedOn(ZUVDebug::Game),
                                 [](CanvasConstructor::ChangeToggle&, bool on) { SetAll(on); })
        ->gameObject()
        .set_name("Debug ZUV");
}

}  // namespace Utility
}  // namespace ZUV
