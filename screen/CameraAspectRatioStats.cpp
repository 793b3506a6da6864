/*
 * Captures a camera into a record; zoom comes from the field matching its projection, so applying
 * the record needs the same projection mode.
 */
#include "screen/CameraAspectRatioStats.hpp"

#include "engine/Camera.hpp"
#include "engine/Transform.hpp"

namespace CameraScaler {

CameraAspectRatioStats::CameraAspectRatioStats(const engine::Camera& camera)
    : aspectRatio(camera.aspect()),
      mainCamera_scale(camera.orthographic ? camera.orthographicSize : camera.fieldOfView),
      mainCamera_pos(camera.transform().position()),
      mainCameraRotation(camera.transform().rotation()) {}

}  // namespace CameraScaler
