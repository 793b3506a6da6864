/*
 * Ties the scene object's enabling and disabling to its registration with the ordered views
 * manager. A flag lowered around the manager's own switching keeps a hidden view registered.
 */
#include "ui_services/OrderedSceneObject.hpp"

#include "engine/SceneObject.hpp"
#include "ui_services/OrderedViewsManager.hpp"

namespace ZUV {

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    naturalChange = false;
    gameObject().SetActive(visible);
    naturalChange = true;
    (visible ? OnShown : OnHide).Invoke();
}

void OrderedSceneObject::OnEnable() {
    if (naturalChange) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisable() {
    if (naturalChange) OrderedViewsManager::RemoveView(this);
}

// Unconditional, because a view the manager has hidden is still registered when it is destroyed.
void OrderedSceneObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

}  // namespace ZUV
