#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/EnumTable.hpp"
#include "screen/ScreenShapeWatch.hpp"

namespace ZUV::Utility {

/// Pins a world object to an edge or the centre of the safe area (or of the screen), on
/// creation or on the first frame, and again whenever the screen changes shape.
class SafeAreaAlignment : public engine::Component {
public:
    ENGINE_NESTED_ENUM(VerticalAlign, std::int32_t, none = 0, top = 1, center = 2, bottom = 3)
    ENGINE_NESTED_ENUM(HorizontalAlign, std::int32_t, none = 0, left = 1, center = 2, right = 3)

    /// Aligns on creation (else on the first frame).
    bool awakeApply = true;
    /// Against the safe area (else the screen's corners and the camera's position).
    bool relativeSafeArea = true;
    VerticalAlign vAlign = VerticalAlign::none;
    HorizontalAlign hAlign = HorizontalAlign::none;
    /// World units added after aligning.
    float xOffset = 0, yOffset = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Moves the object to its aligned place.
    void SetAlignment();
    /// `position` aligned against `camera`'s view; z and the axes set to none are kept.
    static glm::vec3 CalculatePosition(glm::vec3 position, const engine::Camera& camera, HorizontalAlign hAlign,
                                       VerticalAlign vAlign, float xOffset, float yOffset, bool relativeSafeArea);
    /// The offsets that keep `position` where it is, against the screen's corners and the camera.
    static glm::vec2 CalculateOffsetForPosition(glm::vec3 position, const engine::Camera& camera,
                                                HorizontalAlign horizontal, VerticalAlign vertical);

private:
    ZUV::ScreenShapeWatch watch_;
};

}  // namespace ZUV::Utility
