/*
 * Gathers scalers from a list of objects and runs one operation over the whole group. Both group
 * operations build the group on demand, then walk the survivors returned by Scalers.
 */
#include "screen/AutoScalerCollector.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"

namespace CameraScaler {

void AutoScalerCollector::SubscribeOnSaveAutoScaled() {
    // Replaces any earlier group, including scalers added by hand through AddToCollector.
    scalers_.emplace();
    for (const auto& item : items) {
        if (!item) continue;
        for (const auto& component : item->components())
            if (auto* scaler = dynamic_cast<ICanAutoScale*>(component.get())) {
                AddToCollector(scaler);
                // One scaler per object: components after the first match are not looked at.
                break;
            }
    }
}

void AutoScalerCollector::AddToCollector(ICanAutoScale* icas) {
    if (!scalers_) scalers_.emplace();
    // The group stores component references, so a scaler that is not also a component cannot join.
    auto* component = dynamic_cast<engine::Component*>(icas);
    if (!component) return;
    if (std::find(scalers_->begin(), scalers_->end(), component) == scalers_->end()) scalers_->emplace_back(component);
}

std::vector<ICanAutoScale*> AutoScalerCollector::Scalers() const {
    std::vector<ICanAutoScale*> alive;
    if (!scalers_) return alive;
    // A destroyed scaler yields null here and the cast passes it over.
    for (const auto& scaler : *scalers_)
        if (auto* icas = dynamic_cast<ICanAutoScale*>(scaler.get())) alive.push_back(icas);
    return alive;
}

void AutoScalerCollector::BuildWhenMissing() {
    if (!scalers_) SubscribeOnSaveAutoScaled();
}

void AutoScalerCollector::AutoScaleToCurrentRatio() {
    BuildWhenMissing();
    for (ICanAutoScale* scaler : Scalers()) scaler->AddRatioStats();
}

void AutoScalerCollector::LoadAllItems() {
    BuildWhenMissing();
    for (ICanAutoScale* scaler : Scalers()) scaler->AutoScaleToCurrentRatio();
}

}  // namespace CameraScaler
