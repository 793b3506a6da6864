/*
 * Logs an error naming the object, the active scene and the authored reason, then deactivates the
 * whole object, not just this component.
 */
#include "foundation/settings/ObsoletedTemplateComponent.hpp"

#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"

namespace ZUV {

void ObsoletedTemplateComponent::Start() {
    engine::Log::Error("Game object " + gameObject().name() + " on scene " +
                       engine::SceneManager::GetActiveScene().name() + " are obsoleted: " + comment);
    gameObject().SetActive(false);
}

}  // namespace ZUV
