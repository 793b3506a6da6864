/*
 * Starts full-screen adverts and remembers which kind is on screen, so that one runs at a time.
 * ShowInternal records the kind and raises the shared visible flag; the backend's callbacks then
 * pass through Expected, and closing code calls Ended and lowers the flag itself.
 */
#include "ads/FullscreenAds.hpp"

#include <optional>
#include <string>

#include "ads/AdsBackend.hpp"
#include "ads/AdsLog.hpp"
#include "ads/AdvertEvents.hpp"
#include "ads/RewardedAds.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "platform/ads/MediationManager.hpp"

namespace ZUV::ADS {

using namespace AdsLog;

namespace {

struct FullscreenAdsState {
    /// The full-screen advert handed to the backend and not yet closed.
    std::optional<AdKind> showing;
};

FullscreenAdsState& fullscreenAdsState() { return engine::Context::Of<FullscreenAdsState>(); }

}  // namespace

bool FullscreenAds::ShowInternal(AdKind kind, const AdsManager::Manager& manager) {
    if (kind != AdKind::Interstitial && kind != AdKind::Rewarded) return false;
    if (AdsInterop::isFullscreenAdVisible()) {
        Error("Show " + Name(kind) + " failed: Fullscreen Ad already visible");
        // True keeps the callers from queuing their fallback close, which would end the advert
        // already on screen.
        return true;
    }
    // With rewarded adverts switched off the reward is free. Completion is queued before close,
    // which would otherwise run the fail handlers; waiting a frame lets the caller add its
    // handlers first.
    if (kind == AdKind::Rewarded && !AdsBackend::IsAdsEnabled(AdTypeFlags::Rewarded)) {
        NextFrameCall::Add(&RewardedAds::CallbackRewardCompleted);
        NextFrameCall::Add(&RewardedAds::CallbackRewardClosed);
        return true;
    }
    if (!manager) {
        Error("Show " + Name(kind) + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsReadyAd(kind)) {
        Log("Show " + Name(kind) + " failed. Ad not ready.");
        return false;
    }
    // Both marks are set before ShowAd, so a callback arriving during that call is accepted.
    fullscreenAdsState().showing = kind;
    AdsInterop::set_isFullscreenAdVisible(true);
    (kind == AdKind::Interstitial ? AdvertEvents::OnInterstitialShown() : AdvertEvents::OnRewardedShown()).Invoke();
    Log("Call Show " + Name(kind));
    manager->ShowAd(kind);
    return true;
}

bool FullscreenAds::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

bool FullscreenAds::IsShowing(AdKind kind) { return fullscreenAdsState().showing == kind; }

bool FullscreenAds::Expected(AdKind kind, const char* callback) {
    if (IsShowing(kind)) return true;
    Warning(std::string("Ignored ") + callback + ": no " + Name(kind) + " ad is shown");
    return false;
}

void FullscreenAds::Ended() { fullscreenAdsState().showing.reset(); }

}  // namespace ZUV::ADS
