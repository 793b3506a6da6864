#pragma once

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

/// Pointer hit tests against the screen-space UI as it is drawn.
class UiRaycaster {
public:
    /// The object of the top-most hittable widget under `screenPoint` (pixels from the
    /// lower-left), or null. A widget covering others stops the ray even without a handler.
    static SceneObject* Raycast(glm::vec2 screenPoint);
    /// A pointer click at `screenPoint` for the next frame, to the widget Raycast finds (its
    /// handlers or its parents'); the object hit, or null when nothing was.
    static SceneObject* Click(glm::vec2 screenPoint);
    /// Pointer `pointerId` goes down at `screenPoint` in the next frame, on what Raycast
    /// finds (Input::PointerDown); the object hit, or null.
    static SceneObject* PointerDown(glm::vec2 screenPoint, int pointerId);
    /// Pointer `pointerId` comes up at `screenPoint` in the next frame, over what Raycast
    /// finds (Input::PointerUp); the object hit, or null.
    static SceneObject* PointerUp(glm::vec2 screenPoint, int pointerId);
};

}  // namespace engine
