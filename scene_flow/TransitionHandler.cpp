/*
 * Carries a scene change from its check to its end and leaves the covering and loading steps to
 * subclasses. IsValid schedules NextFrameInit, which calls PrepareTransition; once the screen is
 * covered, CheckAllOffers either continues at once or waits for an advert to close, and
 * ContinueLoad then starts the subclass's LoadAction. Complete ends the change, whether the load
 * routine reaches it or Stop cuts the change short. The steps share loadState, loadAction and
 * completed_, which tell a late or repeated call that its work is already done.
 */
#include "scene_flow/TransitionHandler.hpp"

#include "ads_interop/AdsInterop.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/CanvasConstructor.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

using ADS::AdsInterop;

// Only a negative value is replaced, so -1 gives the loader's duration while 0 stays 0.
float DurationOrDefault(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

}  // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType fade_type)
    : fade_out_duration(DurationOrDefault(duration)),
      fade_in_duration(DurationOrDefault(duration)),
      target_scene(std::move(scene)),
      fade_type(fade_type) {}

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        Error("Switch to Null scene is impossible!");
        return false;
    }
    // loadAction marks a change whose load has started, completed_ one that was stopped before it
    // got that far; either way the handler is used up.
    if (loadAction || completed_) {
        Error("The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    // The wait for the next frame gives the caller time to use the chained setters before
    // PrepareTransition reads their values. The captured shared pointer keeps the handler alive
    // until then.
    NextFrameCall::Add([self = shared_from_this()] { self->NextFrameInit(); });
    return true;
}

void TransitionHandler::NextFrameInit() {
    // Two calls of IsValid before the start queue two of these calls. The first moves the state on
    // to loadStatePrepare, so the second ends here and the screen is not covered twice.
    if (loadState != loadStateWaitOfPrepare) {
        Log("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    // Stopped while covering or emptying the scene left: the offers belong to the next change.
    if (completed_) return OfferReply::Skipped;
    // An offer may replace target_scene, so the load routine must read the name after this call,
    // not before.
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    // Only an advert delays the load, until ContinueLoadAfterAdsOfferDone sees it close. Any other
    // reply, Skipped included, goes straight on.
    if (reply == OfferReply::ShowWithAds) AdsInterop::add_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
    else ContinueLoad();
    return reply;
}

engine::Delegate<void(bool)> TransitionHandler::AdsDoneHandler() {
    // Made once: its copies compare equal, so unsubscribing finds it.
    if (!adsDone_)
        adsDone_ = [weak = weak_from_this()](bool adsVisible) {
            if (const auto self = weak.lock()) self->ContinueLoadAfterAdsOfferDone(adsVisible);
        };
    return adsDone_;
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // The event also reports an advert appearing (true); the load goes on only when it reports
    // false. Unsubscribing comes first, so that a later advert does not call this handler again.
    if (adsVisible) return;
    AdsInterop::remove_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
    Log("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    if (loadAction) {
        Log("The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
        return;
    }
    if (completed_) return;
    Log("Start coroutine of Load scene resources");
    // The routine's first step runs inside Start and may complete the change, after which only
    // this reference keeps the handler alive.
    const auto keep = shared_from_this();
    loadAction = CoroutineHandler::Start(LoadAction());
    // Stopped from inside that first step, before `loadAction` could be stopped.
    if (completed_) CoroutineHandler::Stop(loadAction);
}

void TransitionHandler::Complete() {
    if (completed_) return;
    // Set before the calls below, so that a Complete made from inside one of them returns at once
    // and the loader is told of the end a single time.
    completed_ = true;
    // Stopped while an advert shows, it must not be told of the advert's end.
    AdsInterop::remove_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
    CanvasConstructor::CreateEventSystemIfNotExist();
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    // No callback is passed to this fade, so CompleteTransition does not depend on the fade having
    // finished.
    Uncover();
    SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Stop() {
    const auto handler = SceneLoaderBase::GetTransitionHandler();
    if (!handler) return;
    Log("Stop transition action");
    // The routine is stopped first so that it cannot go on loading after the end. The duration
    // must be zeroed before Complete, because Uncover reads it there. If no routine has started
    // yet, completed_ keeps the pending steps from starting one.
    CoroutineHandler::Stop(handler->loadAction);
    handler->fade_out_duration = 0;
    handler->Complete();
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(engine::Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = DurationOrDefault(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = DurationOrDefault(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    Log("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    Log(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
    // Only stores the flag; the load routines poll it while they wait to complete the change.
    allow_done_transition = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

void TransitionHandler::Cover(engine::Action covered) {
    // The fade's callback owns the handler until it has run, and drops the next step if the change
    // was stopped during the fade.
    Fade(1, fade_in_duration, [self = shared_from_this(), covered = std::move(covered)] {
        if (!self->completed_) covered();
    });
}

void TransitionHandler::Uncover() { Fade(0, fade_out_duration, nullptr); }

void TransitionHandler::Fade(float target, float duration, engine::Action callback) {
    // fade_color reaches only the alpha fade, so FadeColor has no effect with a type other than
    // Standard.
    if (fade_type != FadeType::Standard)
        ServiceFade::FadeScreenFillAmount(target, duration, callback, visible_loading_ui);
    else ServiceFade::FadeScreen(target, duration, callback, fade_color);
}

float TransitionHandler::AnimationRest(double start) const {
    if (animation_duration <= 0) return 0;
    // With a duration of 2, a start 0.5 seconds ago leaves 1.5, and a start 3 seconds ago gives
    // -1, so callers must take a negative rest as no wait. The clock values are subtracted as
    // doubles to keep small differences exact before narrowing to float.
    return static_cast<float>(animation_duration - (engine::Time::realtimeSinceStartupAsDouble() - start));
}

}  // namespace ZUV::SceneManagement
