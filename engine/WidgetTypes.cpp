#include "engine/WidgetTypes.hpp"

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

void RegisterWidgetTypes() {
    if (TypeRegistry::Find("Camera")) return;
    TypeRegistry::RegisterComponent<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
    TypeRegistry::RegisterComponent<OpacityGroup>("OpacityGroup")
        .Field("alpha", &OpacityGroup::alpha)
        .Field("interactable", &OpacityGroup::interactable)
        .Field("blocksRaycasts", &OpacityGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &OpacityGroup::ignoreParentGroups);
    TypeRegistry::RegisterComponent<Animator>("Animator")
        .Field("clips", &Animator::clips)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBool", &Animator::SetBool)
        .Method("Play", &Animator::Play);
}

}  // namespace engine
