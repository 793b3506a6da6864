/*
 * Asks the engine to destroy the owning object `seconds` after OnStart is called.
 */
#include "foundation/settings/DestroyWithDelay.hpp"

#include "engine/SceneObject.hpp"

namespace ZUV {

void DestroyWithDelay::OnStart() { engine::SceneObject::Destroy(&gameObject(), seconds); }

}  // namespace ZUV
