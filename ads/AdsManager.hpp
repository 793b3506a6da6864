#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "ads_interop/AdTypeFlags.hpp"
#include "engine/Delegate.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "platform/ads/AdTypes.hpp"
#include "platform/ads/ManagerBuilder.hpp"

namespace platform::ads {
class AdView;
class MediationManager;
}  // namespace platform::ads

namespace ZUV::ADS {

using AdKind = platform::ads::AdKind;
using BannerPosition = platform::ads::BannerPosition;
using BannerSize = platform::ads::BannerSize;

class BaseBannerLifecycle;

/// The framework's one contact with the ad backend: it creates the backend's managers a few
/// seconds after start-up, keeps the banner view, shows interstitial and rewarded adverts,
/// turns the backend's callbacks into events, grants rewards without an advert while the
/// rewarded kind is off, and forwards AdsInterop's state to the backend. The small banner's
/// per-scene behaviour belongs to the banner lifecycle. Class-level; main thread only — the
/// backend may call back on a thread of its own, and its calls reach the handlers below on the
/// main thread, in the order they came. Its parts: AdsBackend (the backend's creation),
/// FullscreenAds, InterstitialAds, RewardedAds, BannerAds and AdvertEvents.
class AdsManager {
public:
    using Manager = std::shared_ptr<platform::ads::MediationManager>;
    using InitializationListener = platform::ads::InitializationListener;

    /// The name AwakeManager is registered under as a start-up hook.
    static constexpr const char* kStartupHook = "AdsManager.AwakeManager";
    /// Preferences key prefix of the network of a kind's last impression.
    static constexpr const char* kLastActiveNetworkKey = "LastActiveNetwork";
    /// Scaled seconds from start-up to the backend's creation.
    static constexpr float kCreateDelay = 5;

    // Queries.

    /// Every kind of `types` is enabled (None gives true).
    static bool IsAdsEnabled(AdTypeFlags types);
    /// Rewarded while that kind is off: true (the reward comes without an advert); Banner: the
    /// banner view's readiness; Interstitial while a full-screen advert shows: false; others:
    /// the primary manager's.
    static bool IsAdReady(AdKind kind);
    /// The stored network (and creative) of the kind's last impression, or empty.
    static std::string GetInfoLastActiveAd(AdKind kind);
    /// The banner lifecycle shows the small banner now.
    static bool GetBannerVisible();
    /// The banner view's position; BottomCenter without a view.
    static BannerPosition GetAdPos();
    /// The banner's size in pixels once the backend exists, else (0, 0).
    static glm::vec2 GetBannerSizeInPX();
    /// Any full-screen advert is on screen.
    static bool IsDisplayedRewardedVideo();

    // The small banner (through the banner lifecycle).

    static void HideSmallBanner();
    static void ShowSmallBanner();
    static void SetBannerPosition(BannerPosition position);
    /// Drops the forced visibility and position and applies the current scene's rules.
    static void RefreshSmallBannerForCurrentScene();

    // Full-screen adverts.

    /// Shows an interstitial; when it cannot, OnInterstitialClosed follows on the next frame.
    static void ShowInterstitial();
    /// Shows a rewarded advert; when it cannot, OnRewardedClosed follows on the next frame and false is answered.
    static bool ShowRewardedVideoAd();
    static void ShowRewardedAd(const engine::Action& success, const engine::Action& fail);
    /// Shows a rewarded advert whose outcome runs `successful` (completed) or `fail` (closed
    /// early, failed, not shown) once. While a rewarded advert is on screen the handlers join
    /// it; while an interstitial is, they are refused (`fail` runs on the next frame). The
    /// last two arguments are ignored.
    static bool TryShowRewardedVideoAd(const engine::Action& successful, const engine::Action& fail,
                                       bool successOnDisabled = false, bool not_used = false);
    /// Restarts the backend's interstitial interval.
    static void ResetLastInterstitialTime();

    // Events.

    /// The enabled kinds changed; told AdsInterop::AllowAdditionalAd after the change.
    static SafeEvent<void(bool)>& OnAdsEnabled();
    /// The banner view is about to be shown.
    static SafeEvent<void()>& OnBannerShown();
    /// The banner view is about to be hidden (also without a view).
    static SafeEvent<void()>& OnBannerHidden();
    static SafeEvent<void()>& OnInterstitialShown();
    /// An interstitial closed, failed or was not started.
    static SafeEvent<void()>& OnInterstitialClosed();
    static SafeEvent<void()>& OnRewardedShown();
    /// The rewarded advert was watched to the end.
    static SafeEvent<void()>& OnRewardedComplete();
    /// A rewarded advert closed or failed to show.
    static SafeEvent<void()>& OnRewardedClosed();
    /// Told on the main thread when the backend's initialisation completes; given to the backend at
    /// once when it exists.
    static void add_onAdManagerInitialized(const InitializationListener& listener);
    static void remove_onAdManagerInitialized(const InitializationListener& listener);

    // The backend and the banner lifecycle.

    /// The primary manager, or none before creation.
    static const Manager& current();
    /// The interstitial-only promo manager, or none.
    static const Manager& promo();
    static const std::shared_ptr<platform::ads::AdView>& bannerView();
    static const std::shared_ptr<BaseBannerLifecycle>& bannerLifecycle();
    static void set_bannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle);
    /// The banner view's format; None until chosen.
    static BannerSize bannerSize();
    static void set_bannerSize(BannerSize size);

    // Framework-internal.

    /// Start-up hook: the ADS channel follows the backend's debug mode; the backend is created
    /// kCreateDelay scaled seconds later (at once in the editor).
    static void AwakeManager();
    static void CreateManager();
    /// The heart of every full-screen show; true when handled (shown, already visible, or a
    /// reward granted without an advert).
    static bool ShowInternal(AdKind kind, const Manager& manager);
    /// Shows (when a view exists) or hides the banner view, raising OnBannerShown or OnBannerHidden.
    static void SetBannerActiveInternal(bool active);

    static void CallEnabledAdsChanged(AdTypeFlags flags);
    static void CallMuteSoundsChanged(bool mute);
    static void CallbackSaveImpression(const platform::ads::AdMetaData& meta);
    static void CallbackBannerImpression(platform::ads::AdView& view, const platform::ads::AdMetaData& data);
    static void CallbackBannerFail(platform::ads::AdView& view, platform::ads::AdError error);
    static void CallbackInterstitialClosed();
    static void CallbackInterstitialFail(const std::string& error);
    static void CallbackRewardCompleted();
    static void CallbackRewardFail(const std::string& error);
    static void CallbackRewardClosed();
};

}  // namespace ZUV::ADS
