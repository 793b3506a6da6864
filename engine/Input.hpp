#pragma once

#include <glm/vec2.hpp>

#include "engine/KeyCode.hpp"
#include "engine/Object.hpp"

namespace engine {

class SceneObject;

/// The pointer id of the mouse; touches count their fingers from 0.
inline constexpr int kMousePointer = -1;

/// What a pointer handler is told.
struct PointerEventData {
    Ref<SceneObject> target;  ///< the object the pointer went down on (for a click: the one clicked)
    glm::vec2 position{0, 0};
    int pointerId = kMousePointer;
};

/// Implemented by components that take pointer clicks (buttons, toggles, click handlers).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Implemented by components that hear a pointer (a touch) go down on them.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Implemented by components that hear a pointer that went down on them come up, wherever it is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Implemented by components that hear a pointer that went down on them move while it is down
/// (a drag), wherever it is.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

/// Implemented by components that hear a pointer come over them (a finger touching them).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

/// Implemented by components that hear a pointer that was over them leave (a finger lifted).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

/// Keys and pointers. Injected input takes effect in the next frame, so tests and scripts
/// drive the game exactly as a player does.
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
    /// A click (down, up and click) on `target` in the next frame: the active click handlers
    /// of the first object, from `target` up its parents, that has any take it, in component
    /// order. False when nothing can take a click there.
    static bool Click(SceneObject* target, glm::vec2 position = {0, 0});

    /// Pointer `pointerId` goes down on `target` (none: on nothing) in the next frame. The first
    /// object, from `target` up its parents, with active down or up handlers is pressed: its
    /// down handlers hear it, and its up handlers the pointer's up. False when nothing is pressed.
    static bool PointerDown(SceneObject* target, glm::vec2 position = {0, 0}, int pointerId = kMousePointer);
    /// Pointer `pointerId` comes up over `target` (none: over nothing) in the next frame: the
    /// object it pressed hears it wherever it is, and a pointer that went down on `target`
    /// clicks it.
    static void PointerUp(SceneObject* target, glm::vec2 position = {0, 0}, int pointerId = kMousePointer);
    /// Pointer `pointerId` is over `target` (none: over nothing) in the next frame. It hovers the
    /// first object, from `target` up its parents, with active enter or exit handlers; when
    /// that changes, the old one's exit handlers hear it, then the new one's enter handlers.
    /// A pointer going down moves there first; a finger (not the mouse) coming up leaves. A
    /// pointer that is down drags what it pressed: its drag handlers hear the move.
    static void PointerMove(SceneObject* target, glm::vec2 position = {0, 0}, int pointerId = kMousePointer);
    /// The object pointer `pointerId` hovers (as its handlers heard), or null.
    static SceneObject* hovered(int pointerId = kMousePointer);
    /// Where pointer `pointerId` was last seen going down, up or moving ({0, 0} before that).
    static glm::vec2 pointerPosition(int pointerId = kMousePointer);

    /// Whether clicks and downs reach handlers (the event system may be paused); ups always
    /// do, so that nothing stays pressed.
    static bool clicksEnabled();
    static void set_clicksEnabled(bool enabled);

private:
    friend class World;
    static void BeginFrame();
    static void DispatchPointerEvents();
};

}  // namespace engine
