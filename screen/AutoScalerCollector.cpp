#include "screen/AutoScalerCollector.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"

namespace CameraScaler {

void AutoScalerCollector::SubscribeOnSaveAutoScaled() {
    scalers_.emplace();
    for (const auto& item : items) {
        if (!item) continue;
        for (const auto& component : item->components())
            if (auto* scaler = dynamic_cast<ICanAutoScale*>(component.get())) {
                AddToCollector(scaler);
                break;
            }
    }
}

void AutoScalerCollector::AddToCollector(ICanAutoScale* icas) {
    if (!scalers_) scalers_.emplace();
    if (std::find(scalers_->begin(), scalers_->end(), icas) == scalers_->end()) scalers_->push_back(icas);
}

void AutoScalerCollector::BuildWhenMissing() {
    if (!scalers_) SubscribeOnSaveAutoScaled();
}

void AutoScalerCollector::AutoScaleToCurrentRatio() {
    BuildWhenMissing();
    for (ICanAutoScale* scaler : *scalers_) scaler->AddRatioStats();
}

void AutoScalerCollector::LoadAllItems() {
    BuildWhenMissing();
    for (ICanAutoScale* scaler : *scalers_) scaler->AutoScaleToCurrentRatio();
}

}  // namespace CameraScaler
