#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/EnumTable.hpp"
#include "screen/ScreenShapeWatch.hpp"

namespace ZUV {

/// Pins a world object to an edge or the centre of the screen, or a share of the half-screen
/// from the centre, on creation or on the first frame, and again whenever the screen changes
/// shape.
class Alignment : public engine::Component {
public:
    ENGINE_NESTED_ENUM(VerticalAlign, std::int32_t, none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4)
    ENGINE_NESTED_ENUM(HorizontalAlign, std::int32_t, none = 0, left = 1, center = 2, right = 3, centerRelative = 4)

    bool awakeApply = true;
    /// Obsoleted! Use Aligment.centerRelative each axis instead!
    bool relative = false;
    VerticalAlign vAlign = VerticalAlign::none;
    HorizontalAlign hAlign = HorizontalAlign::none;
    /// World units, or with centerRelative a share of the half-screen.
    float xOffset = 0, yOffset = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetAlignment();
    /// `position` aligned against `camera`'s view; z and the axes set to none are kept.
    static glm::vec3 CalculatePosition(glm::vec3 position, const engine::Camera& camera, HorizontalAlign hAlign,
                                       VerticalAlign vAlign, float xOffset, float yOffset);
    /// The offsets that keep `position` where it is under the given modes.
    static glm::vec2 CalculateOffsetForPosition(glm::vec3 position, const engine::Camera& camera,
                                                HorizontalAlign horizontal, VerticalAlign vertical);
    /// Deprecated! Can be removed. Use CalculateOffsetForPosition instead.
    void GetRelativePosition();

private:
    ZUV::ScreenShapeWatch watch_;
};

}  // namespace ZUV
