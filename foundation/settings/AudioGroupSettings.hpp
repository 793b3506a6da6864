#pragma once

#include "foundation/settings/SettingsTypes.hpp"

namespace ZUV {

/// Fixed defaults of one audio group (one entry per group in the framework settings).
struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    AudioGroupSettings() = default;
    AudioGroupSettings(bool isMusicLike, bool isSoloGroup, float volume_multiplier)
        : isMusicLike(isMusicLike), isSoloGroup(isSoloGroup), volume_multiplier(volume_multiplier) {}

    /// The group counts as music: exempt from "sounds" operations and the stop at scene changes.
    bool isMusicLike = false;
    /// Initial value of the group's solo flag.
    bool isSoloGroup = false;
    /// Fixed factor applied to every sound of the group.
    float volume_multiplier = 1.0f;

    friend bool operator==(const AudioGroupSettings&, const AudioGroupSettings&) = default;
};

}  // namespace ZUV

/// Stored as its registered record fields.
template <>
struct engine::FieldCodec<ZUV::AudioGroupSettings> : ZUV::RecordCodec<ZUV::AudioGroupSettings> {};
