#pragma once

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "screen/ICanAutoScale.hpp"

namespace CameraScaler {

/// Records or applies the scalers of a group of objects at once (a design-time tool).
class AutoScalerCollector : public engine::Component {
public:
    /// The objects whose first scaler joins the group.
    std::vector<engine::Ref<engine::SceneObject>> items;

    /// Rebuilds the group from `items`.
    void SubscribeOnSaveAutoScaled();
    /// Adds `icas` unless it is already in the group.
    void AddToCollector(ICanAutoScale* icas);
    /// Records every scaler of the group for the current aspect ratio.
    void AutoScaleToCurrentRatio();
    /// Applies every scaler of the group.
    void LoadAllItems();
    /// The group's scalers that still exist, in order (empty until built).
    std::vector<ICanAutoScale*> Scalers() const;

private:
    void BuildWhenMissing();

    // Held weakly: a scaler destroyed after joining drops out.
    std::optional<std::vector<engine::Ref<engine::Component>>> scalers_;
};

}  // namespace CameraScaler
