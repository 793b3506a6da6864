#pragma once

#include "audio/StreamGroup.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class Slider;
}

namespace ZUV::Audio {

/// The settings screen's volume slider of one audio group: it shows the group's volume while
/// enabled, and a move sets the volume and stores it ("zuvgroupvolume" + the group's name).
/// Works with the `engine::Slider` on its object; an unknown group logs and does nothing.
class AudioVolumeSlider : public engine::Component {
public:
    StreamGroup group = StreamGroup::FX;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnValueChanged(float volume);

private:
    engine::Ref<engine::Slider> slider_;
};

}  // namespace ZUV::Audio
