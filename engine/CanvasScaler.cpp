#include "engine/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const glm::vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blended in log space, so halfway between a 2x and a 0.5x ratio is 1x.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), match));
}

}  // namespace engine
