/*
 * Decides whether a widget may take input by walking from its object up through the parents until
 * an opacity group settles the answer.
 */
#include "engine/Selectable.hpp"

#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &gameObject(); o; o = o->parent())
        for (const OpacityGroup* group : o->GetComponents<OpacityGroup>()) {
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a group with both settings still blocks.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    return true;
}

}  // namespace engine
