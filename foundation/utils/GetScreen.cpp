/*
 * Computes the world-space edges and size of an orthographic camera's view and converts points
 * between screen and world. The edge and size getters pick a camera through RequireCamera and
 * build on HalfView, directly or through MinWorld and MaxWorld. Nothing is cached, so each call
 * follows the camera's current position, size and aspect.
 */
#include "foundation/utils/GetScreen.hpp"

#include "engine/Camera.hpp"
#include "engine/Exception.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace ZUV {
namespace {

// Half the orthographic view: (size × aspect, size).
glm::vec3 HalfView(const engine::Camera& camera) {
    // With orthographic size 5 and aspect 1.5 this is (7.5, 5, 0); the zero leaves the camera's z
    // untouched in both corners.
    return {camera.orthographicSize * camera.aspect(), camera.orthographicSize, 0};
}

}  // namespace

engine::Camera* GetScreen::FindCamera() {
    if (engine::Camera* main = engine::Camera::main()) return main;
    const auto& all = engine::Camera::allCameras();
    for (engine::Camera* camera : all)
        if (camera->name() == "Main Camera") return camera;
    return all.empty() ? nullptr : all.front();
}

// Without a camera there is no geometry to answer with; callers get an exception they can
// catch instead of a made-up screen.
engine::Camera& GetScreen::RequireCamera() {
    engine::Camera* camera = FindCamera();
    if (!camera) throw engine::Exception("GetScreen: the scene has no camera");
    return *camera;
}

float GetScreen::left() { return MinWorld(RequireCamera()).x; }
float GetScreen::right() { return MaxWorld(RequireCamera()).x; }
float GetScreen::bottom() { return MinWorld(RequireCamera()).y; }
float GetScreen::top() { return MaxWorld(RequireCamera()).y; }
// Position plays no part in the width: a half view of 7.5 gives 15 wherever the camera stands.
float GetScreen::width() { return 2 * HalfView(RequireCamera()).x; }
float GetScreen::height() { return 2 * HalfView(RequireCamera()).y; }

glm::vec3 GetScreen::MinWorld(const engine::Camera& camera) {
    // A camera at (1, 2, -10) with half view (7.5, 5, 0) has its lower-left corner at (-6.5, -3,
    // -10).
    return camera.transform().position() - HalfView(camera);
}

glm::vec3 GetScreen::MaxWorld(const engine::Camera& camera) {
    return camera.transform().position() + HalfView(camera);
}

glm::vec3 GetScreen::ScreenToWorldPoint(glm::vec3 point) { return RequireCamera().ScreenToWorldPoint(point); }

glm::vec2 GetScreen::WorldToScreenPoint(glm::vec3 point) {
    return glm::vec2(RequireCamera().WorldToScreenPoint(point));
}

}  // namespace ZUV
