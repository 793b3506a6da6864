/*
 * Connects a settings switch to the master sound, one audio group or vibration, chosen by
 * ToggleType. SetValues reads the current state into the switch, and OnValueChanged writes a
 * user's change back. The `active` flag separates the two directions.
 */
#include "audio/AudioToggle.hpp"

#include "audio/AudioControllerBase.hpp"
#include "audio/Vibration.hpp"
#include "engine/SceneObject.hpp"

namespace ZUV::Audio {

namespace {

// The groups the FX, Music and Voice toggles switch.
int AudioToggledGroup(Toggles type) {
    // The results are StreamGroup values, so Music gives 2 and Voice 1, unlike the order of
    // Toggles. -1 means that the toggle has no group.
    switch (type) {
        case Toggles::FX: return 0;
        case Toggles::Music: return 2;
        case Toggles::Voice: return 1;
        default: return -1;
    }
}

}  // namespace

void AudioToggle::Awake() {
    const bool dropped = ToggleType == Toggles::MusicDeprecated ||
                         (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(engine::Application::platform()));
    // A toggle with nothing to switch hides its object and skips the base set-up.
    if (dropped) return gameObject().SetActive(false);
    ToggleButton::Awake();
}

void AudioToggle::SetValues() {
    // Cleared while the switch is set, so that a change notice from SetToggle is ignored by
    // OnValueChanged.
    active = false;
    bool on = false;
    if (ToggleType == Toggles::Sounds) on = AudioControllerBase::GetVolume() == 0;
    else if (ToggleType == Toggles::Vibro) on = !Vibration::IsEnabled();
    else if (const int index = AudioToggledGroup(ToggleType); index >= 0) {
        const auto& groups = AudioControllerBase::GetGroups();
        on = index < static_cast<int>(groups.size()) && groups[static_cast<std::size_t>(index)]->IsMuted();
    }
    SetToggle(on);
    active = true;
}

void AudioToggle::OnValueChanged(bool param) {
    if (!active) return;
    if (ToggleType == Toggles::Sounds) return AudioControllerBase::Mute(param, true);
    // Inverted, because "on" means that vibration is disabled.
    if (ToggleType == Toggles::Vibro) return Vibration::SetEnabled(!param, true);
    if (const int index = AudioToggledGroup(ToggleType); index >= 0)
        if (AudioStreamContainer* group = AudioControllerBase::GetGroup(index)) group->Mute(param, false);
}

}  // namespace ZUV::Audio
