/*
 * Links a slider to one group's volume: enabling reads the volume into the slider, and moving the
 * slider sets and stores it. The listener added in Awake stays until OnDestroy.
 */
#include "audio/AudioVolumeSlider.hpp"

#include "audio/AudioControllerBase.hpp"
#include "audio/AudioStreamContainer.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"

namespace ZUV::Audio {

void AudioVolumeSlider::Awake() {
    slider_ = GetComponent<engine::Slider>();
    if (slider_) slider_->onValueChanged.AddListener({this, &AudioVolumeSlider::OnValueChanged});
}

void AudioVolumeSlider::OnEnable() {
    const AudioStreamContainer* container = AudioControllerBase::GetGroup(static_cast<int>(group));
    // Set without notice, otherwise showing the volume would store it again through
    // OnValueChanged.
    if (slider_ && container) slider_->SetValueWithoutNotify(container->Volume());
}

void AudioVolumeSlider::OnDestroy() {
    if (slider_) slider_->onValueChanged.RemoveListener({this, &AudioVolumeSlider::OnValueChanged});
}

void AudioVolumeSlider::OnValueChanged(float volume) {
    if (AudioStreamContainer* container = AudioControllerBase::GetGroup(static_cast<int>(group)))
        container->SetVolume(volume, true);
}

}  // namespace ZUV::Audio
