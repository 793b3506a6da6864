#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"

namespace Race {

/// A gate's world-space label fades out as the camera nears it, so that it never grows past a
/// readable size on screen: whole beyond `showBeyond` metres from the camera, gone within
/// `hideWithin`.
class GateLabelFade : public engine::Component {
public:
    static constexpr float kDefaultHideWithin = 30;
    static constexpr float kDefaultShowBeyond = 40;

    engine::Ref<engine::Text> _text;
    float hideWithin = kDefaultHideWithin;
    float showBeyond = kDefaultShowBeyond;

    /// The share (0..1) of the text's own opacity shown at `distance` metres from the camera.
    float Visibility(float distance) const;

    void Start() override;
    void LateUpdate() override;

private:
    float authoredAlpha_ = 1;
};

}  // namespace Race
