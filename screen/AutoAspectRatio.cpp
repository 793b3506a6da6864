/*
 * Gives a list of transforms one uniform scale derived from the screen's width. The first resize
 * arms the watch, and Update stays idle until then.
 */
#include "screen/AutoAspectRatio.hpp"

#include "engine/Screen.hpp"
#include "engine/Transform.hpp"

namespace Game::Scripts::Tessam {

void AutoAspectRatio::Start() {
    if (!transformsToResize.empty()) Resize();
}

void AutoAspectRatio::Update() {
    if (watch_.Changed()) Resize();
}

float AutoAspectRatio::GetScaleMultiplier() const {
    // At 1920 x 1080 the design width is 16 * 1080 / 9 = 1920, so the multiplier is 0.02 + 1 =
    // 1.02.
    const float design = defaultScreenWidth * static_cast<float>(engine::Screen::height()) / DefaultScreenHeight;
    return design > 0 ? defaultBorders + static_cast<float>(engine::Screen::width()) / design : 1.0f;
}

void AutoAspectRatio::Resize() {
    const float m = GetScaleMultiplier();
    for (const auto& target : transformsToResize)
        if (target) target->set_localScale({m, m, m});
    watch_.Applied();
}

}  // namespace Game::Scripts::Tessam
