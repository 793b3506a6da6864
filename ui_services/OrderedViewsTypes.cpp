#include "ui_services/OrderedViewsTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "ui_services/OrderedSceneObject.hpp"

namespace ZUV {

/// Registers the ordered scene object, which content places on panels and menus (once).
void RegisterOrderedViewsTypes() {
    if (engine::TypeRegistry::Find("OrderedSceneObject")) return;
    engine::TypeRegistry::RegisterComponent<OrderedSceneObject>("OrderedSceneObject")
        .Field("order", &OrderedSceneObject::order)
        .Field("naturalChange", &OrderedSceneObject::naturalChange)
        .Field("OnShown", &OrderedSceneObject::OnShown)
        .Field("OnHide", &OrderedSceneObject::OnHide)
        .Method("OnVisibilityChanged", &OrderedSceneObject::OnVisibilityChanged);
}

}  // namespace ZUV
