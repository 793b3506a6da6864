/*
 * Enables the animator when the player enters; nothing here disables it again, and an unset `ann`
 * is ignored.
 */
#include "gameplay/world/fartrigger.hpp"

#include "engine/Collider.hpp"
#include "engine/SceneObject.hpp"

namespace Gameplay {

void fartrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && ann) ann->set_enabled(true);
}

}  // namespace Gameplay
