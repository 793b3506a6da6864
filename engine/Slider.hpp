#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/PersistentCall.hpp"
#include "engine/Selectable.hpp"
#include "engine/UiRect.hpp"

namespace engine {

/// A value between `minValue` and `maxValue` along the slider's rectangle, left (min) to right
/// (max): a pointer going down on it sets the value under it, and moving while held drags it
/// there. `fillImage` (a filled image) shows the value's share; `handleRect` sits at it.
class Slider final : public Selectable, public IPointerDownHandler, public IPointerUpHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Filled to the value's share of the range; none: no fill.
    Ref<Image> fillImage;
    /// Its anchors move to the value's share across its parent; none: no handle.
    Ref<UiRect> handleRect;
    /// Told the new value whenever `set_value` changes it: authored calls, then listeners.
    CallListOf<float> onValueChanged;

    float value() const { return value_; }
    /// Keeps `value` in the range, shows it and, when it changed, raises `onValueChanged`.
    void set_value(float value);
    /// Keeps `value` in the range and shows it without raising `onValueChanged`.
    void SetValueWithoutNotify(float value);
    /// The value the screen point (pixels from the lower-left) stands for across the slider as
    /// drawn; the current value when the slider is not on screen.
    float ValueAt(glm::vec2 screenPoint) const;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void Show() const;

    float value_ = 0;
    /// The pointer dragging the handle, while it is held.
    std::optional<int> dragging_;
};

}  // namespace engine
