/*
 * Finds the topmost widget under a screen point and forwards pointer actions to Input. Each call
 * collects the draw order anew, so hits follow the current scene.
 */
#include "engine/UiRaycaster.hpp"

#include "engine/Graphic.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiDrawOrder.hpp"

namespace engine {

SceneObject* UiRaycaster::Raycast(glm::vec2 screenPoint) {
    const auto items = UiDrawOrder::Collect();
    // Walks from the front, so the first match is the one drawn last; widgets that are not
    // hittable let the point through.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->hittable && it->Contains(screenPoint)) return &it->graphic->gameObject();
    return nullptr;
}

SceneObject* UiRaycaster::Click(glm::vec2 screenPoint) {
    SceneObject* hit = Raycast(screenPoint);
    // A click on empty space is not forwarded, whereas PointerDown and PointerUp pass a null hit
    // on.
    if (hit) Input::Click(hit, screenPoint);
    return hit;
}

SceneObject* UiRaycaster::PointerDown(glm::vec2 screenPoint, int pointerId) {
    SceneObject* hit = Raycast(screenPoint);
    Input::PointerDown(hit, screenPoint, pointerId);
    return hit;
}

SceneObject* UiRaycaster::PointerUp(glm::vec2 screenPoint, int pointerId) {
    SceneObject* hit = Raycast(screenPoint);
    Input::PointerUp(hit, screenPoint, pointerId);
    return hit;
}

}  // namespace engine
