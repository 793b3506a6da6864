#pragma once

#include <glm/vec2.hpp>

#include "engine/KeyCode.hpp"
#include "engine/Object.hpp"

namespace engine {

class SceneObject;

/// What a click handler is told.
struct PointerEventData {
    Ref<SceneObject> target;  ///< the object that was clicked
    glm::vec2 position{0, 0};
};

/// Implemented by components that take pointer clicks (buttons, toggles, click handlers).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Keys and pointer clicks. Injected input takes effect in the next frame, so tests and
/// scripts drive the game exactly as a player does.
class Input {
public:
    /// The key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// The key is held (it went down and has not been released).
    static bool GetKey(KeyCode key);
    static bool anyKeyDown();

    /// The key goes down in the next frame (and is released in the frame after).
    static void PressKey(KeyCode key);
    /// Device side (a keyboard): the key goes down in the next frame and stays held until
    /// KeyReleased.
    static void KeyPressed(KeyCode key);
    static void KeyReleased(KeyCode key);
    /// A click on `target` in the next frame: the active click handlers of the first object,
    /// from `target` up its parents, that has any take it, in component order. False when
    /// nothing can take a click there.
    static bool Click(SceneObject* target, glm::vec2 position = {0, 0});

    /// Whether clicks reach handlers (the event system may be paused).
    static bool clicksEnabled();
    static void set_clicksEnabled(bool enabled);

private:
    friend class World;
    static void BeginFrame();
    static void DispatchClicks();
};

}  // namespace engine
