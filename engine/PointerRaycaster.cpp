/*
 * Finds what lies under a screen point, trying widgets first and then the 3D world, and passes
 * pointer events with that target to Input. Down, up and move share the one path through Raycast,
 * so a widget hides the world behind it for all three. Nothing is kept between calls.
 */
#include "engine/PointerRaycaster.hpp"

#include <glm/geometric.hpp>

#include "engine/Camera.hpp"
#include "engine/Collider.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRaycaster.hpp"

namespace engine {

SceneObject* PointerRaycaster::Raycast(glm::vec2 screenPoint) {
    if (SceneObject* widget = UiRaycaster::Raycast(screenPoint)) return widget;
    return WorldRaycast(screenPoint);
}

SceneObject* PointerRaycaster::WorldRaycast(glm::vec2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // The clip planes are depths along the view; an oblique ray is longer between them.
    const float depth = camera->farClipPlane - camera->nearClipPlane;
    // With unit vectors the dot product is the cosine of the angle to the view axis: planes 100
    // apart give a ray 60 degrees off it a length of 100 / 0.5 = 200.
    const auto hit =
        Physics::Raycast(ray.origin, ray.direction, depth / glm::dot(ray.direction, camera->transform().forward()));
    return hit ? &hit->collider->gameObject() : nullptr;
}

SceneObject* PointerRaycaster::PointerDown(glm::vec2 screenPoint, int pointerId) {
    SceneObject* hit = Raycast(screenPoint);
    Input::PointerDown(hit, screenPoint, pointerId);
    return hit;
}

SceneObject* PointerRaycaster::PointerUp(glm::vec2 screenPoint, int pointerId) {
    SceneObject* hit = Raycast(screenPoint);
    Input::PointerUp(hit, screenPoint, pointerId);
    return hit;
}

SceneObject* PointerRaycaster::PointerMove(glm::vec2 screenPoint, int pointerId) {
    SceneObject* hit = Raycast(screenPoint);
    Input::PointerMove(hit, screenPoint, pointerId);
    return hit;
}

}  // namespace engine
