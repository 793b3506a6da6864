#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"
#include "ui_services/ToggleButton.hpp"

namespace ZUV::Audio {

/// What an audio toggle switches.
ENGINE_ENUM(Toggles, std::int32_t, MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5)

/// The settings screen's switch for sounds, music, voice, effects or vibration. "On" means
/// switched off (muted, vibration disabled).
class AudioToggle : public ToggleButton {
public:
    Toggles ToggleType = Toggles::Sounds;

    void Awake() override;
    void OnEnable() override { SetValues(); }
    /// Shows the current state, without acting on it.
    void SetValues();
    void OnValueChanged(bool param) override;

private:
    bool active = false;
};

}  // namespace ZUV::Audio
