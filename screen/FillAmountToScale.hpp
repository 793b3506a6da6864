#pragma once

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"

namespace CameraScaler {

/// Mirrors a fill image's fill amount as the x scale of a copy of the filled line, keeping
/// the particles under it at their own size.
class FillAmountToScale : public engine::Component {
public:
    engine::Ref<engine::Image> _imageWithFillAmount;
    engine::Ref<engine::Transform> _transformToScale;
    /// Optional: a particle pivot under the copy.
    engine::Ref<engine::Transform> _fxPivot;

    void Update() override;
};

}  // namespace CameraScaler
