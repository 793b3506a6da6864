#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Color.hpp"
#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/ISceneOffer.hpp"
#include "scene_flow/OfferReply.hpp"
#include "ui_services/FadeType.hpp"

namespace ZUV::SceneManagement {

/// One scene change (or covered pause) for the scene loader: covers the screen, asks the
/// offers, waits for the loadables, loads the target and uncovers the screen. Used once.
/// Switch operations answer it, so that callers may adjust it with the chained setters.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    static constexpr std::uint8_t loadStateAwake = 0;
    static constexpr std::uint8_t loadStateWaitOfPrepare = 1;
    static constexpr std::uint8_t loadStatePrepare = 2;

    /// `duration` below 0 means the settings' `transition_duration`, for both fades.
    TransitionHandler(std::string scene, float duration, FadeType fade_type);
    virtual ~TransitionHandler() = default;

    /// Uncovering fade, seconds.
    float fade_out_duration;
    /// Covering fade, seconds.
    float fade_in_duration;
    /// Minimum real time the loading part takes.
    float animation_duration = 0;
    /// Show the fade screen's loading UI while covered.
    bool visible_loading_ui = true;
    /// Wait for the loader's loadables.
    bool handle_loadables = true;
    /// Raise the loader's OnScreenObscured when covered.
    bool allow_screen_obscured_event = true;
    /// Background of alpha fades; transparent black selects the fade screen's own colour.
    engine::Color fade_color{0, 0, 0, 0};
    /// Scene to load; an offer may replace it.
    std::string target_scene;
    std::uint8_t loadState = loadStateAwake;
    /// The target may be activated and the change completed.
    bool allow_done_transition = true;
    /// The running load routine; set once.
    engine::RoutineHandle loadAction;
    /// `Standard` fades by alpha, any other value by fill amount.
    FadeType fade_type;

    /// Checks the handler and, when valid, schedules its start for the next frame.
    bool IsValid();
    /// The scheduled start.
    void NextFrameInit();
    /// Raises the loader's OnScreenObscured unless switched off.
    void ScreenObscured();
    /// Asks the loader's offers for this change and continues accordingly; a completed
    /// (stopped) change asks none and answers `Skipped`.
    OfferReply CheckAllOffers(const std::string& current_scene);
    /// Starts the load routine, once.
    void ContinueLoad();
    /// Continues once the advert on screen has closed.
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);
    /// Uncovers the screen and ends the change (once).
    virtual void Complete();
    /// Ends the change in progress at once.
    static void Stop();
    /// An offer scene shown during this change is done with (only the offers' simulation acts).
    virtual void CompleteOffer(ISceneOffer&) {}

    TransitionHandler& VisibleLoading(bool visible_loading_ui);
    TransitionHandler& FadeColor(engine::Color fade_color);
    /// Sets `handle_loadables`.
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    /// Below 0: the settings' duration.
    TransitionHandler& FadeInDuration(float in_fade);
    /// Below 0: the settings' duration.
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// Holding it false keeps the target loaded but not activated and the change open.
    virtual TransitionHandler& AllowSceneActivation(bool allow);
    TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
    TransitionHandler& AnimationDuration(float duration);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

protected:
    /// Covers the screen and goes on from there.
    virtual void PrepareTransition() = 0;
    /// The load routine.
    virtual std::shared_ptr<engine::IEnumerator> LoadAction() = 0;

    /// Complete has run (the change is over, possibly stopped): nothing of it may go on.
    bool completed() const { return completed_; }
    /// Fades to 1 over `fade_in_duration`, then calls `covered`.
    void Cover(engine::Action covered);
    /// Fades to 0 over `fade_out_duration`.
    void Uncover();
    /// Real seconds still to wait so that the loading part lasts `animation_duration` from `start`.
    float AnimationRest(double start) const;
    /// ContinueLoadAfterAdsOfferDone as the advert visibility handler; it holds the handler
    /// weakly, so a handler dropped while subscribed is never called.
    engine::Delegate<void(bool)> AdsDoneHandler();
    template <typename T>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    void Fade(float target, float duration, engine::Action callback);

    // Set by Complete: a covering fade cut short by the uncovering one, or an advert closing
    // later, must not restart a change that is over.
    bool completed_ = false;
    engine::Delegate<void(bool)> adsDone_;
};

}  // namespace ZUV::SceneManagement
