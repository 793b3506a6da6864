#pragma once

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

/// Pointer hit tests as the player sees the screen: the screen-space UI on top, then the 3D
/// world through the main camera. The window sends its mouse and fingers here.
class PointerRaycaster {
public:
    /// The widget UiRaycaster finds under `screenPoint`, else what WorldRaycast finds.
    static SceneObject* Raycast(glm::vec2 screenPoint);
    /// The object of the nearest solid collider on the main camera's ray through `screenPoint`
    /// (pixels from the lower-left), between its clip planes; null without a main camera.
    static SceneObject* WorldRaycast(glm::vec2 screenPoint);
    /// Pointer `pointerId` goes down at `screenPoint` in the next frame, on what Raycast finds
    /// (Input::PointerDown); the object hit, or null.
    static SceneObject* PointerDown(glm::vec2 screenPoint, int pointerId);
    /// Pointer `pointerId` comes up at `screenPoint` in the next frame, over what Raycast finds
    /// (Input::PointerUp); the object hit, or null.
    static SceneObject* PointerUp(glm::vec2 screenPoint, int pointerId);
    /// Pointer `pointerId` is at `screenPoint` in the next frame, over what Raycast finds
    /// (Input::PointerMove); the object hit, or null.
    static SceneObject* PointerMove(glm::vec2 screenPoint, int pointerId);
};

}  // namespace engine
