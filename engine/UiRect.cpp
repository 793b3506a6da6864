/*
 * Works out where a UI rectangle lies from its anchors, pivot, size and offset. Sizes resolve
 * upwards: rect() asks parentRect(), which asks the parent's rect() in turn, until a parent that
 * is no UiRect ends the chain with the screen. Nothing is cached, so a change to a parent shows in
 * the next call.
 */
#include "engine/UiRect.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"

namespace engine {

Rect UiRect::parentRect() const {
    if (const auto* p = dynamic_cast<const UiRect*>(parent())) return p->rect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect UiRect::rect() const {
    // In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -20 give a width of 780.
    const glm::vec2 size = (anchorMax - anchorMin) * parentRect().size() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 UiRect::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
glm::vec2 UiRect::offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }

void UiRect::set_offsetMin(glm::vec2 value) {
    const glm::vec2 max = offsetMax();
    // Size goes first, because the position is derived from it and the opposite corner must stay
    // put. With position 0, size 100 and pivot 0.5, moving the minimum to -30 gives size 80 and
    // position 10, so the maximum remains 50.
    sizeDelta = max - value;
    anchoredPosition = value + sizeDelta * pivot;
}

void UiRect::set_offsetMax(glm::vec2 value) {
    const glm::vec2 min = offsetMin();
    sizeDelta = value - min;
    anchoredPosition = min + sizeDelta * pivot;
}

// The pivot sits at the anchor reference point (anchors blended by the pivot) plus the
// anchored position.
glm::vec3 UiRect::localPosition() const {
    const Rect parent = parentRect();
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    const glm::vec2 xy = parent.min() + anchor * parent.size() + anchoredPosition;
    return {xy, Transform::localPosition().z};
}

void UiRect::set_localPosition(glm::vec3 p) {
    const Rect parent = parentRect();
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // Solves localPosition() for anchoredPosition; both must use the same anchor formula or a
    // value written would not read back.
    anchoredPosition = glm::vec2(p) - parent.min() - anchor * parent.size();
    Transform::set_localPosition({0, 0, p.z});
}

std::array<glm::vec3, 4> UiRect::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

}  // namespace engine
