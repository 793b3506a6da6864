#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/EngineFwd.hpp"
#include "engine/RecordCodec.hpp"

namespace CameraScaler {

/// One scene object's placement recorded for one aspect ratio (`aspect` 0: an empty record).
struct AspectRatioItemsStats {
    float aspect = 0;
    glm::vec3 point{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    glm::vec3 localpoint{0};
    glm::quat localrotation{1, 0, 0, 0};
    glm::vec3 localscale{1};

    AspectRatioItemsStats() = default;
    /// The camera's aspect and the object's world and local placement.
    AspectRatioItemsStats(const engine::Camera& cam, const engine::Transform& tr);
};

}  // namespace CameraScaler

/// Read and written as its registered fields.
template <>
struct engine::FieldCodec<CameraScaler::AspectRatioItemsStats>
    : engine::RecordCodec<CameraScaler::AspectRatioItemsStats> {};
