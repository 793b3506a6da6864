/*
 * Runs a rewarded advert and settles the caller's handlers one way or the other.
 * TryShowRewardedVideoAd stores them in state shared by the callbacks; completion runs the success
 * handlers and discards the fail ones, while failure or close does the reverse. The Backend
 * methods check that a rewarded advert is showing; outcomes queued for the next frame use the
 * Callback methods directly, since no advert is recorded for them.
 */
#include "ads/RewardedAds.hpp"

#include "ads/AdsBackend.hpp"
#include "ads/AdsLog.hpp"
#include "ads/AdvertEvents.hpp"
#include "ads/FullscreenAds.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "platform/ads/AdMediation.hpp"

namespace ZUV::ADS {

using namespace AdsLog;
using platform::ads::AdMediation;

namespace {

// Handlers from several callers can gather here for one advert, since requests made while it is on
// screen join it.
struct RewardedAdsState {
    /// The callers' handlers of the coming outcome, each run once.
    SafeEvent<void()> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
};

RewardedAdsState& rewardedAdsState() { return engine::Context::Of<RewardedAdsState>(); }

}  // namespace

bool RewardedAds::ShowRewardedVideoAd() {
    if (FullscreenAds::ShowInternal(AdKind::Rewarded, AdsBackend::current())) return true;
    // Queued rather than called, so listeners hear of the close after this call has returned.
    NextFrameCall::Add(&CallbackRewardClosed);
    return false;
}

bool RewardedAds::TryShowRewardedVideoAd(const engine::Action& successful, const engine::Action& fail) {
    RewardedAdsState& s = rewardedAdsState();
    if (AdsInterop::isFullscreenAdVisible()) {
        // Handlers belong to the advert they were given for: they may join a rewarded advert on
        // screen, never an interstitial (they would fire for some later rewarded advert).
        if (!FullscreenAds::IsShowing(AdKind::Rewarded)) {
            Warning("Rewarded video ad refused: another fullscreen ad is displayed.");
            if (fail) NextFrameCall::Add(fail);
            return false;
        }
        Warning("Rewarded video ad already displayed, subscribed to current shown.");
        s.rewardedSuccessfulOnceEvent += successful;
        s.rewardedFailOnceEvent += fail;
        return true;
    }
    if (!FullscreenAds::ShowInternal(AdKind::Rewarded, AdsBackend::current())) {
        // Only fail is stored, as no reward can come; the queued close runs it on the next frame.
        s.rewardedFailOnceEvent += fail;
        NextFrameCall::Add(&CallbackRewardClosed);
        return false;
    }
    s.rewardedSuccessfulOnceEvent += successful;
    s.rewardedFailOnceEvent += fail;
    return true;
}

void RewardedAds::CallbackRewardCompleted() {
    Log("Callback Rewarded Ad Completed");
    RewardedAdsState& s = rewardedAdsState();
    s.rewardedSuccessfulOnceEvent.InvokeAndClear();
    // Discarded so that the close following a reward does not also report a failure. Ended is not
    // called here, so that close still passes Expected.
    s.rewardedFailOnceEvent.Clear();
    AdvertEvents::OnRewardedComplete().Invoke();
}

void RewardedAds::CallbackRewardFail(const std::string& error) {
    Warning("Rewarded Ad Failed to Show: " + error);
    RewardedAdsState& s = rewardedAdsState();
    FullscreenAds::Ended();
    AdsInterop::set_isFullscreenAdVisible(false);
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    AdvertEvents::OnRewardedClosed().Invoke();
}

void RewardedAds::CallbackRewardClosed() {
    Log("Callback Rewarded Ad Closed");
    RewardedAdsState& s = rewardedAdsState();
    FullscreenAds::Ended();
    // Also reached by the queued close when nothing was shown; the failure path does not restart
    // the interval.
    AdMediation::RestartInterstitialInterval();
    // Finds handlers only when no completion came first, which makes it the early-close report.
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    AdvertEvents::OnRewardedClosed().Invoke();
    AdsInterop::set_isFullscreenAdVisible(false);
}

// A stray completion must not pay a reward, nor a stray close end another advert.

void RewardedAds::BackendRewardCompleted() {
    if (FullscreenAds::Expected(AdKind::Rewarded, "Rewarded completion")) CallbackRewardCompleted();
}
void RewardedAds::BackendRewardFail(const std::string& error) {
    if (FullscreenAds::Expected(AdKind::Rewarded, "Rewarded failure")) CallbackRewardFail(error);
}
void RewardedAds::BackendRewardClosed() {
    if (FullscreenAds::Expected(AdKind::Rewarded, "Rewarded closed")) CallbackRewardClosed();
}

}  // namespace ZUV::ADS
