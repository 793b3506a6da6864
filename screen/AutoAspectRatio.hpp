#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "screen/ScreenShapeWatch.hpp"

namespace Game::Scripts::Tessam {

/// Scales objects with the screen's width against a design width, on the first frame and
/// again whenever the screen changes shape.
class AutoAspectRatio : public engine::Component {
public:
    static constexpr float DefaultScreenHeight = 9;

    /// What a width do you have by default: for ex. 16:x;
    float defaultScreenWidth = 16;
    /// Borders if need
    float defaultBorders = 0.02f;
    /// Scale by All
    std::vector<engine::Ref<engine::Transform>> transformsToResize;
    /// Scale by X and Y (left as they are)
    std::vector<engine::Ref<engine::Transform>> transformsToResizeXY;
    glm::vec2 minXYSize{0}, maxXYSize{0};

    void Start() override;
    void Update() override;

    /// defaultBorders + screen width ÷ (defaultScreenWidth · screen height ÷ 9).
    float GetScaleMultiplier() const;

private:
    void Resize();

    ZUV::ScreenShapeWatch watch_;
};

}  // namespace Game::Scripts::Tessam
