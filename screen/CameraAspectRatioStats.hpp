#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/EngineFwd.hpp"
#include "engine/RecordCodec.hpp"

namespace CameraScaler {

/// A camera's placement and zoom recorded for one aspect ratio (`aspectRatio` 0: an empty record).
struct CameraAspectRatioStats {
    float aspectRatio = 0;
    /// Orthographic size of an orthographic camera, field of view (degrees) of a perspective one.
    float mainCamera_scale = 0;
    glm::vec3 mainCamera_pos{0};
    glm::quat mainCameraRotation{1, 0, 0, 0};

    CameraAspectRatioStats() = default;
    /// The camera's aspect, world position, rotation and orthographic size or field of view.
    explicit CameraAspectRatioStats(const engine::Camera& camera);
};

}  // namespace CameraScaler

/// Read and written as its registered fields.
template <>
struct engine::FieldCodec<CameraScaler::CameraAspectRatioStats>
    : engine::RecordCodec<CameraScaler::CameraAspectRatioStats> {};
