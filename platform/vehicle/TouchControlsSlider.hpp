#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "platform/vehicle/TouchControlsLook.hpp"

namespace engine {
class Slider;
}

namespace platform::vehicle {

/// The settings screen's slider of the on-screen controls' size or opacity: it shows the
/// setting while enabled, and a move stores it (`TouchControlsLook`). Works with the
/// `engine::Slider` on its object, whose range should be the setting's.
class TouchControlsSlider : public engine::Component {
public:
    TouchControlsSetting setting = TouchControlsSetting::Size;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnValueChanged(float value);

private:
    engine::Ref<engine::Slider> slider_;
};

}  // namespace platform::vehicle
