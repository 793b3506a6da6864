/*
 * Awake switches the whole scene object off, not just this component.
 */
#include "ui_services/UpdateAppButton.hpp"

#include "engine/SceneObject.hpp"

namespace ZUV {

void UpdateAppButton::Awake() { gameObject().SetActive(false); }

}  // namespace ZUV
