/*
 * Matches a camera to records made for different aspect ratios. Start, Update and
 * AutoScaleToCurrentRatio all pass the camera's own aspect to UpdateAutoScaler, which lets Choose
 * pick a record and UpdateAllStats write it to the camera. AddRatioStats goes the other way, from
 * the camera into the list. Update reacts only once Start has applied a record pass and armed the
 * watch.
 */
#include "screen/CameraAutoScaler.hpp"

#include <charconv>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Log.hpp"
#include "engine/Transform.hpp"

namespace CameraScaler {
namespace {

std::string CameraScalerNumber(float value) {
    // The shortest form of a float fits well within 32 characters; to_chars writes no terminator,
    // so the returned pointer marks the end.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

engine::Camera* CameraAutoScaler::TheCamera() {
    // While the reference is empty each call looks again, so a main camera that appears late is
    // still picked up.
    if (!_camera) _camera = engine::Camera::main();
    return _camera.get();
}

void CameraAutoScaler::Start() {
    engine::Camera* camera = TheCamera();
    if (!camera || isMoviePoint || !isPlayOnStart) return;
    UpdateAutoScaler(camera->aspect());
    watch_.Applied();
}

void CameraAutoScaler::Update() {
    if (!watch_.Changed()) return;
    if (engine::Camera* camera = TheCamera()) UpdateAutoScaler(camera->aspect());
    watch_.Applied();
}

CameraAspectRatioStats CameraAutoScaler::Choose(float c) {
    CameraAspectRatioStats result;
    engine::Camera* camera = TheCamera();
    if (!camera) return result;
    // Also the cut-off: a record 99 or more away is not taken as nearest.
    float best = 99;
    for (const CameraAspectRatioStats& record : cameraAspectRatioStats) {
        if (record.aspectRatio == c) return record;
        const float diff = std::abs(camera->aspect() - record.aspectRatio);
        // Strictly smaller, so the earlier record keeps a tie. At aspect 1.7, records for 1.5 and
        // 2.0 differ by 0.2 and 0.3, and the first wins.
        if (diff < best) best = diff, result = record;
    }
    return result;
}

void CameraAutoScaler::UpdateAutoScaler(float c) {
    const CameraAspectRatioStats chosen = Choose(c);
    // Aspect 0 marks the empty record; applying it would send the camera to the origin with zero
    // zoom.
    if (chosen.aspectRatio != 0) UpdateAllStats(chosen);
}

void CameraAutoScaler::UpdateAllStats(const CameraAspectRatioStats& cars) {
    current_Cars = cars;
    engine::Camera* camera = TheCamera();
    if (!camera) return;
    if (_isPerspectiveCamera) camera->fieldOfView = cars.mainCamera_scale;
    else camera->orthographicSize = cars.mainCamera_scale;
    camera->transform().set_position(cars.mainCamera_pos);
    camera->transform().set_rotation(cars.mainCameraRotation);
}

void CameraAutoScaler::AutoScaleToCurrentRatio() {
    engine::Camera* camera = TheCamera();
    if (!camera) return;
    UpdateAutoScaler(camera->aspect());
    engine::Log::Info("IAS Camera [ " + moviePointName +
                      " ] установлены параметры аспекта :" + CameraScalerNumber(camera->aspect()));
}

void CameraAutoScaler::AddRatioStats() {
    engine::Camera* camera = TheCamera();
    if (!camera) return;
    const CameraAspectRatioStats made(*camera);
    // Aspects are compared exactly; a match is overwritten in place, keeping its position in the
    // list.
    for (CameraAspectRatioStats& record : cameraAspectRatioStats)
        if (record.aspectRatio == made.aspectRatio) {
            record = made;
            engine::Log::Info("IAS Camera [ " + moviePointName +
                              " ] обновлены параметры аспекта :" + CameraScalerNumber(made.aspectRatio));
            return;
        }
    cameraAspectRatioStats.push_back(made);
    engine::Log::Info("IAS Camera [ " + moviePointName +
                      " ] добавлены параметры аспекта :" + CameraScalerNumber(made.aspectRatio));
}

CameraAspectRatioStats CameraAutoScaler::GetMovieAspectRatioStats() {
    engine::Camera* camera = TheCamera();
    return camera ? Choose(camera->aspect()) : CameraAspectRatioStats();
}

}  // namespace CameraScaler
