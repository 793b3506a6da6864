/*
 * Runs the fill-amount fade as a per-frame routine. MoveNext first lets Fill step the image; once
 * nothing is left to move it shows the loading UI if asked, holds a covering fill, and then ends
 * the job with its target. The constructor sets the speed from the image's current fill, so the
 * starting amount must be set before the job is built.
 */
#include "ui_services/FadeJobFillAmount.hpp"

#include <algorithm>
#include <utility>

#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "foundation/utils/Utils.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV {

FadeJobFillAmount::FadeJobFillAmount(engine::OpacityGroup& target, float target_fill, float duration,
                                     engine::Action callback, engine::Image* image, bool visible_loading_ui)
    : FadeJobBase(target, std::move(callback)),
      multiplier(0),
      fill_amount(std::clamp(target_fill, 0.0f, 1.0f)),
      image(image),
      duration(duration),
      visible_loading_ui(visible_loading_ui) {
    if (!image) return;
    image->gameObject().SetActive(true);
    multiplier = Utils::CalcMultiplier(image->fillAmount(), fill_amount, duration * 0.5f);
}

bool FadeJobFillAmount::MoveNext() {
    if (Fill()) return true;
    if (visible_loading_ui && fill_amount > 0.5f) {
        // Cleared before the call, so later frames of the hold do not show the UI again.
        visible_loading_ui = false;
        ServiceFade::ShowLoadingUI();
    }
    // Only a covering fill holds, so that the loading UI is seen before the change goes on.
    if (fill_amount > 0 && time < duration * 0.5f) {
        // With a duration of 2, the hold lasts until time reaches 1; a target of 0 skips it.
        time += engine::Time::unscaledDeltaTime();
        return true;
    }
    End(fill_amount);
    return false;
}

bool FadeJobFillAmount::Fill() {
    engine::Image* fill = image.get();
    if (multiplier <= 0 || !fill || fill->fillAmount() == fill_amount) return false;
    const float step = engine::Time::unscaledDeltaTime() * multiplier;
    fill->set_fillAmount(Utils::MoveTowards(fill->fillAmount(), fill_amount, step));
    return true;
}

}  // namespace ZUV
