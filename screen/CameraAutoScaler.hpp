#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "screen/CameraAspectRatioStats.hpp"
#include "screen/ICanAutoScale.hpp"
#include "screen/ScreenShapeWatch.hpp"

namespace CameraScaler {

/// Places and zooms a camera from the record of the aspect ratio nearest to its own. Applied
/// on the first frame with `isPlayOnStart` (not for a movie point), and again whenever the
/// screen changes shape after that.
class CameraAutoScaler : public engine::Component, public ICanAutoScale {
public:
    /// The camera driven; the main camera when empty.
    engine::Ref<engine::Camera> _camera;
    /// A cut-scene camera point: not applied at start.
    bool isMoviePoint = false;
    /// The name in log lines.
    std::string moviePointName;
    bool isPlayOnStart = false;
    /// The record's scale is a field of view (else an orthographic size).
    bool _isPerspectiveCamera = false;
    /// The record applied last.
    CameraAspectRatioStats current_Cars;
    std::vector<CameraAspectRatioStats> cameraAspectRatioStats;

    void Start() override;
    void Update() override;

    /// Chooses the record for aspect `c` and applies it; nothing without records.
    void UpdateAutoScaler(float c);
    /// Applies `cars` to the camera.
    void UpdateAllStats(const CameraAspectRatioStats& cars);
    void AutoScaleToCurrentRatio() override;
    void AddRatioStats() override;
    /// The record UpdateAutoScaler would choose now (the empty record when none).
    CameraAspectRatioStats GetMovieAspectRatioStats();
    glm::vec3 GetMoviePoint() { return GetMovieAspectRatioStats().mainCamera_pos; }
    float GetMovieSize() { return GetMovieAspectRatioStats().mainCamera_scale; }

private:
    /// The driven camera, taking the main camera when none is set; may be null.
    engine::Camera* TheCamera();
    /// The exact record for `c`, else the one nearest to the camera's aspect (earliest on a tie).
    CameraAspectRatioStats Choose(float c);

    ZUV::ScreenShapeWatch watch_;
};

}  // namespace CameraScaler
