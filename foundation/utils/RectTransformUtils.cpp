#include "foundation/utils/RectTransformUtils.hpp"

#include "engine/UiRect.hpp"

namespace ZUV {

// With the anchors together the size delta is the rectangle's size, so shifting the
// anchored position by the pivot's move keeps the rectangle where it was.
void RectTransformUtils::CenterPivot(engine::UiRect& rectangle) {
    const glm::vec2 old = rectangle.pivot;
    const glm::vec2 scale(rectangle.localScale());
    rectangle.pivot = {0.5f, 0.5f};
    rectangle.anchoredPosition += (glm::vec2(0.5f) - old) * rectangle.sizeDelta * scale;
}

}  // namespace ZUV
