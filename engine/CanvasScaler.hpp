#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

/// Sets how many screen pixels a unit of its canvas takes, so one layout serves many screens.
class CanvasScaler final : public Component {
public:
    ENGINE_NESTED_ENUM(ScaleMode, int, ConstantPixelSize, ScaleWithScreenSize)
    /// How a screen that differs from the reference resolution is met.
    ENGINE_NESTED_ENUM(ScreenMatchMode, int, MatchWidthOrHeight, Expand, Shrink)

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The scale with ConstantPixelSize.
    float scaleFactor = 1;
    /// The screen size the layout was made for, with ScaleWithScreenSize.
    glm::vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// With MatchWidthOrHeight: 0 follows the width, 1 the height, between blends them.
    float matchWidthOrHeight = 0;

    /// Units to pixels on a screen of `screen` pixels. Expand keeps the whole reference area
    /// on screen (the smaller ratio), Shrink fills the screen with it (the larger ratio).
    float ScaleFactorFor(glm::vec2 screen) const;
};

}  // namespace engine
