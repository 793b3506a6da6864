/*
 * Runs screen fades through a single shared screen object and a shared state of receivers and
 * current jobs. A static call obtains the screen, or reports completion at once without one, and
 * the instance method then interrupts whatever is running, prepares the visuals and either starts
 * a job or jumps to the target. The two job slots let a later call find and finish a fade in
 * progress, and a job that ends is released from its slot. Receivers hear of darkening before the
 * fade starts and of full visibility once the screen is off.
 */
#include "ui_services/ServiceFade.hpp"

#include <algorithm>
#include <utility>

#include "engine/Context.hpp"
#include "engine/Graphic.hpp"
#include "engine/Image.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/utils/Utils.hpp"
#include "ui_services/FadeJob.hpp"
#include "ui_services/FadeJobFillAmount.hpp"

namespace ZUV {
namespace {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

// Transparent black asks for the screen's own colour.
bool IsTransparentBlack(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

}  // namespace

// The receivers and jobs belong to the context and not to the screen object, so receivers can
// register before a screen exists.
ServiceFade::State& ServiceFade::state() {
    return engine::Context::Of<State>();
}

void ServiceFade::Awake() {
    AgentObject::Awake();
    // An extra copy stops here, with its parts unset and its object left as it was.
    if (Instance() != this) return;
    for (const auto& child : gameObject().children()) children.emplace_back(child.get());
    fade_group = GetComponent<engine::OpacityGroup>();
    background = GetComponent<engine::Graphic>();
    imageFillAmount = children.empty() ? nullptr : children.front()->GetComponent<engine::Image>();
    // Read before a fade can overwrite the graphic's colour; FadeAction restores this value when
    // given transparent black.
    if (const engine::Graphic* graphic = background.get()) default_color = graphic->color;
    // A new screen starts switched off, so making it does not cover the view.
    gameObject().SetActive(false);
}

void ServiceFade::AddReceiver(std::shared_ptr<IFadeCallbackReceiver> receiver) {
    if (!receiver) return;
    auto& receivers = state().fade_receivers;
    // The listed receiver is the one asked for equality. If its Equals throws, the pair counts as
    // different and the new receiver is appended.
    for (const auto& listed : receivers)
        if (Equal(*listed, *receiver)) return;
    receivers.push_back(std::move(receiver));
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver& receiver) {
    auto& receivers = state().fade_receivers;
    for (auto it = receivers.begin(); it != receivers.end(); ++it)
        if (Equal(**it, receiver)) {
            receivers.erase(it);
            // Leaving at once matters: the erase has invalidated the iterator, and later equal
            // entries are to stay.
            return;
        }
}

bool ServiceFade::Equal(const IFadeCallbackReceiver& listed, const IFadeCallbackReceiver& other) {
    try {
        return listed.Equals(other);
    } catch (...) {
        Utils::LogCurrentException("ServiceFade");
        return false;
    }
}

engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, engine::Action callback,
                                              engine::Color background_color) {
    ServiceFade* screen = EnsureScreen();
    if (!screen) return FadeWithoutScreen(target_alpha, callback);
    return screen->FadeAction(target_alpha, duration, std::move(callback), background_color);
}

engine::RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, engine::Action callback,
                                                        bool visible_loading_ui) {
    ServiceFade* screen = EnsureScreen();
    if (!screen) return FadeWithoutScreen(target, callback);
    return screen->FadeActionFillAmount(target, duration, std::move(callback), visible_loading_ui);
}

void ServiceFade::SetAlpha(float target_alpha) {
    ServiceFade* screen = EnsureScreen();
    if (!screen) return;
    // The interrupted job is finished before the alpha is written, so its ending cannot overwrite
    // the new value. Receivers are not told by this call, and a switched-off screen stays off.
    FinishJob();
    screen->fade_group->alpha = target_alpha;
}

engine::RoutineHandle ServiceFade::SceneTransition(bool open, engine::Action callback, float fade_time) {
    return FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

void ServiceFade::ShowLoadingUI() { SetLoadingUI(true); }
void ServiceFade::HideLoadingUI() { SetLoadingUI(false); }

void ServiceFade::SetLoadingUI(bool visible) {
    // Uses the existing instance and does not create one. The first child, which may carry the
    // fill image, is switched along with the rest.
    if (const ServiceFade* screen = Instance())
        for (const auto& child : screen->children)
            if (engine::SceneObject* object = child.get()) object->SetActive(visible);
}

// A template without the screen's opacity group cannot fade; it counts as missing.
ServiceFade* ServiceFade::EnsureScreen() {
    if (!CheckUIAgent(kTemplatePath, true)) return nullptr;
    ServiceFade* screen = Instance();
    // The fades and SetAlpha dereference fade_group without a check and rely on this test.
    return screen && screen->fade_group ? screen : nullptr;
}

engine::RoutineHandle ServiceFade::FadeWithoutScreen(float target, const engine::Action& callback) {
    // A target of 1 reports darkening and 0 reports full visibility; 0.5 reports neither. The
    // callback runs in each case, so a caller waiting for it is not stuck.
    if (target > 0.99f) CallEventBeganToGetDark();
    else if (target < 0.1f) CallEventBecameFullyVisible();
    if (callback) callback();
    return {};
}

engine::RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, engine::Action callback,
                                              engine::Color background_color) {
    // Must come first: the interrupted job's callback may itself start a fade and change the
    // colour, the alpha or the active state, which the lines below then set for this one.
    FinishJob();
    engine::OpacityGroup& group = *fade_group;
    // A fill fade switches the group and the graphic off, so an alpha fade has to switch them back
    // on.
    group.set_enabled(true);
    if (engine::Graphic* graphic = background.get()) {
        graphic->set_enabled(true);
        // {0, 0, 0, 0} selects the template colour, while opaque black {0, 0, 0, 1} has a squared
        // sum of 1 and is used as passed.
        graphic->color = IsTransparentBlack(background_color) ? default_color : background_color;
    }
    if (engine::Image* fill = imageFillAmount.get()) {
        fill->set_fillAmount(1);
        fill->gameObject().SetActive(false);
    }
    // A partial dim of a switched-off screen stays unseen.
    if (target_alpha > 0.9f) {
        CallEventBeganToGetDark();
        gameObject().SetActive(true);
    }
    if (duration > 0) {
        auto job = std::make_shared<FadeJob>(group, target_alpha, duration, std::move(callback));
        // The slot is filled before Start, so ReleaseJob can match the job even if it ends inside
        // that call.
        state().fadeJob = job;
        return job->Start();
    }
    group.alpha = target_alpha;
    if (target_alpha < 0.01f) {
        gameObject().SetActive(false);
        CallEventBecameFullyVisible();
    }
    // Runs last, with the final alpha and active state in place and no job of this fade in a slot,
    // so it may start another fade.
    if (callback) callback();
    return {};
}

engine::RoutineHandle ServiceFade::FadeActionFillAmount(float target, float duration, engine::Action callback,
                                                        bool visible_loading_ui) {
    // As in FadeAction, callbacks of interrupted jobs run before this fade touches the screen.
    FinishJob();
    // Only the fill image and the loading UI are drawn, at full opacity.
    gameObject().SetActive(true);
    engine::OpacityGroup& group = *fade_group;
    group.set_enabled(false);
    if (engine::Graphic* graphic = background.get()) graphic->set_enabled(false);
    engine::Image* fill = imageFillAmount.get();
    if (target > 0.9f) {
        CallEventBeganToGetDark();
        if (fill) {
            fill->gameObject().SetActive(true);
            // A covering fill starts from the opposite end: for target 1 it begins at 0 and grows
            // to 1. For an uncovering target the fill keeps its present amount as the start.
            fill->set_fillAmount(1 - target);
        }
    }
    if (duration > 0) {
        auto job = std::make_shared<FadeJobFillAmount>(group, target, duration, std::move(callback), fill,
                                                       visible_loading_ui);
        state().fadeJobFillAmount = job;
        return job->Start();
    }
    // At once the fill lands on its target, and an uncovered screen goes off as at a job's end.
    group.alpha = target;
    if (fill) fill->set_fillAmount(target);
    if (target < 0.01f) {
        gameObject().SetActive(false);
        CallEventBecameFullyVisible();
    }
    if (callback) callback();
    return {};
}

void ServiceFade::FinishJob() {
    State& s = state();
    // A callback run here may start another fade: keep going until no job is current.
    while (s.fadeJob || s.fadeJobFillAmount) {
        std::shared_ptr<FadeJobBase> job;
        // The slot is emptied before Finish, so a fade started from the callback does not find
        // this job again. The local pointer keeps the job alive meanwhile.
        if (s.fadeJob) job = std::exchange(s.fadeJob, nullptr);
        else job = std::exchange(s.fadeJobFillAmount, nullptr);
        ZUVDebugExtensions::Warning(ZUVDebug::SceneLoader,
                                    "ServieFade ► The current dimming operation is interrupted to start a new one.");
        job->Finish();
    }
}

void ServiceFade::ReleaseJob(const FadeJobBase& job) {
    State& s = state();
    // Compares addresses, so a job that ends after being replaced leaves its successor's slot
    // alone.
    if (s.fadeJob.get() == &job) s.fadeJob = nullptr;
    if (s.fadeJobFillAmount.get() == &job) s.fadeJobFillAmount = nullptr;
}

void ServiceFade::CallEventBeganToGetDark() { Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
void ServiceFade::CallEventBecameFullyVisible() { Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

void ServiceFade::Tell(void (IFadeCallbackReceiver::*event)()) {
    // A snapshot, so that a receiver may add or remove receivers while being told; one removed
    // meanwhile is skipped.
    const auto snapshot = state().fade_receivers;
    // A reference to the live list, in contrast to the copy above, so removals made during the
    // loop show up here. Receivers added meanwhile are not told this event.
    const auto& receivers = state().fade_receivers;
    for (const auto& receiver : snapshot) {
        // Matches by pointer and not by Equals: an equal receiver listed in place of a removed one
        // does not count as the same.
        if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end()) continue;
        try {
            (receiver.get()->*event)();
        } catch (...) {
            Utils::LogCurrentException("ServiceFade");
        }
    }
}

}  // namespace ZUV
