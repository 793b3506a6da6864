/*
 * Derives the fill from the clock, not from stored progress, so the frame rate doesn't change its
 * speed.
 */
#include "ui_services/EndlessIndicatorAction.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Image.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace ZUV {

bool EndlessIndicatorAction::MoveNext() {
    engine::Image* image = fillImage.get();
    if (!image) return false;
    const float phase = std::clamp(std::fmod(engine::Time::unscaledTime(), 2.0f), 0.0f, 2.0f);
    // At 3.5 seconds the phase is 1.5 and the fill 0.5.
    const float fill = 1 - std::abs(phase - 1);
    image->set_fillAmount(fill);
    const bool end = fill < 0.01f || fill > 0.99f;
    // Several frames can fall near one end; only the first mirrors.
    if (end && !atEnd) {
        engine::Transform& transform = image->transform();
        transform.set_localScale({-transform.localScale().x, 1, 1});
    }
    atEnd = end;
    return true;
}

}  // namespace ZUV
