#pragma once

#include "engine/Component.hpp"
#include "engine/Input.hpp"

namespace ZUV::Audio {

/// Plays the settings' click sound (heard through a pause) and a short vibration when its
/// element is tapped.
class ButtonClickSound : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Play();
    void OnPointerClick(const engine::PointerEventData&) override { Play(); }
};

}  // namespace ZUV::Audio
