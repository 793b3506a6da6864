/*
 * Keeps a component among the ordered views while it is enabled, and turns the manager's
 * visibility notices into runs of its authored call lists.
 */
#include "ui_services/ExternalLinkComponent.hpp"

#include "ui_services/OrderedViewsManager.hpp"

namespace ZUV {

void ExternalLinkComponent::Show(bool visible) { (visible ? OnExternalLinkShow : OnExternalLinkHide).Invoke(); }

void ExternalLinkComponent::OnVisibilityChanged(bool visible) { Show(visible); }

void ExternalLinkComponent::OnEnable() { OrderedViewsManager::AddView(this, is_static ? -100 : 0); }

void ExternalLinkComponent::OnDisable() { OrderedViewsManager::RemoveView(this); }

}  // namespace ZUV
