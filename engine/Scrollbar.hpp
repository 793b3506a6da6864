#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"
#include "engine/PersistentCall.hpp"
#include "engine/UiRect.hpp"

namespace engine {

/// Which way a scroll bar's value grows: from the named edge to the opposite one.
ENGINE_ENUM(ScrollbarDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A bar with a handle on it: the handle spans `size` of the bar, placed by `value` from the
/// start of `direction` (0) to its end (1). A pointer that goes down on the bar or the handle
/// and moves drags the handle with it; one that goes down on the bar beside the handle first
/// moves it by a page (its own size) towards the pointer.
class Scrollbar final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    /// The handle, a child of the bar; it is placed by its anchors.
    Ref<UiRect> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    /// Told the new value whenever `set_value` changes it (a drag, a call).
    CallListOf<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps to [0, 1], places the handle and, when the value changed, raises `onValueChanged`.
    void set_value(float value);
    /// Clamps and places the handle without raising `onValueChanged` (a linked scroll view).
    void SetValueWithoutNotify(float value);
    /// The handle's share of the bar, within [0, 1].
    float size() const { return size_; }
    void set_size(float size);

    void Awake() override;
    /// Pages towards the pointer when it is on the bar beside the handle; starts a drag.
    void OnPointerDown(const PointerEventData& event) override;
    /// Moves the value by the pointer's movement along the bar, as the free length of the bar
    /// (the bar less the handle) measures it.
    void OnDrag(const PointerEventData& event) override;

private:
    /// 0 for a horizontal bar, 1 for a vertical one.
    int Axis() const;
    bool Reversed() const;
    void PageTowards(glm::vec2 pointer);
    void PlaceHandle();

    float value_ = 0;
    float size_ = 0.2f;
    glm::vec2 lastPointer_{0, 0};
};

}  // namespace engine
