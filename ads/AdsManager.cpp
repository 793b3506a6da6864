/*
 * Gives the game a single class to call and passes each call on to the part that does the work,
 * keeping no state of its own. Creation, readiness and the managers go to AdsBackend, the banner
 * to BannerAds, shows to InterstitialAds, RewardedAds and FullscreenAds, and events and the last
 * network to AdvertEvents. Conditions such as a missing manager, view or lifecycle are handled in
 * those parts, so a change of behaviour belongs there and not here.
 */
#include "ads/AdsManager.hpp"

#include "ads/AdsBackend.hpp"
#include "ads/AdvertEvents.hpp"
#include "ads/BannerAds.hpp"
#include "ads/FullscreenAds.hpp"
#include "ads/InterstitialAds.hpp"
#include "ads/RewardedAds.hpp"

namespace ZUV::ADS {

// Queries.

bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return AdsBackend::IsAdsEnabled(types); }
bool AdsManager::IsAdReady(AdKind kind) { return AdsBackend::IsAdReady(kind); }
std::string AdsManager::GetInfoLastActiveAd(AdKind kind) { return AdvertEvents::GetInfoLastActiveAd(kind); }
bool AdsManager::GetBannerVisible() { return BannerAds::GetBannerVisible(); }
BannerPosition AdsManager::GetAdPos() { return BannerAds::GetAdPos(); }
glm::vec2 AdsManager::GetBannerSizeInPX() { return BannerAds::GetBannerSizeInPX(); }
// Asked of FullscreenAds and not of RewardedAds, since an interstitial on screen counts too.
bool AdsManager::IsDisplayedRewardedVideo() { return FullscreenAds::IsDisplayedRewardedVideo(); }

// The small banner.

void AdsManager::HideSmallBanner() { BannerAds::HideSmallBanner(); }
void AdsManager::ShowSmallBanner() { BannerAds::ShowSmallBanner(); }
void AdsManager::SetBannerPosition(BannerPosition position) { BannerAds::SetBannerPosition(position); }
// Undoes what callers forced through the banner's show, hide and position calls.
void AdsManager::RefreshSmallBannerForCurrentScene() { BannerAds::RefreshSmallBannerForCurrentScene(); }

// Full-screen adverts.

void AdsManager::ShowInterstitial() { InterstitialAds::ShowInterstitial(); }
bool AdsManager::ShowRewardedVideoAd() { return RewardedAds::ShowRewardedVideoAd(); }
// Drops the returned bool, so the caller learns the outcome through success or fail alone.
void AdsManager::ShowRewardedAd(const engine::Action& success, const engine::Action& fail) {
    RewardedAds::TryShowRewardedVideoAd(success, fail);
}
// The two flags are unnamed and go nowhere: passing true for successOnDisabled changes nothing.
bool AdsManager::TryShowRewardedVideoAd(const engine::Action& successful, const engine::Action& fail, bool, bool) {
    return RewardedAds::TryShowRewardedVideoAd(successful, fail);
}
void AdsManager::ResetLastInterstitialTime() { AdsBackend::ResetLastInterstitialTime(); }

// Events.

SafeEvent<void(bool)>& AdsManager::OnAdsEnabled() { return AdvertEvents::OnAdsEnabled(); }
// The events come back by reference to the ones AdvertEvents holds. Subscribe on that reference,
// as a copy would be a different object from the one being raised.
SafeEvent<void()>& AdsManager::OnBannerShown() { return AdvertEvents::OnBannerShown(); }
SafeEvent<void()>& AdsManager::OnBannerHidden() { return AdvertEvents::OnBannerHidden(); }
SafeEvent<void()>& AdsManager::OnInterstitialShown() { return AdvertEvents::OnInterstitialShown(); }
SafeEvent<void()>& AdsManager::OnInterstitialClosed() { return AdvertEvents::OnInterstitialClosed(); }
SafeEvent<void()>& AdsManager::OnRewardedShown() { return AdvertEvents::OnRewardedShown(); }
SafeEvent<void()>& AdsManager::OnRewardedComplete() { return AdvertEvents::OnRewardedComplete(); }
SafeEvent<void()>& AdsManager::OnRewardedClosed() { return AdvertEvents::OnRewardedClosed(); }
// An empty listener is ignored.
void AdsManager::add_onAdManagerInitialized(const InitializationListener& listener) {
    AdsBackend::add_onAdManagerInitialized(listener);
}
// Has an effect only while the listener still waits for the primary manager to be made.
void AdsManager::remove_onAdManagerInitialized(const InitializationListener& listener) {
    AdsBackend::remove_onAdManagerInitialized(listener);
}

// The backend and the banner lifecycle.

const AdsManager::Manager& AdsManager::current() { return AdsBackend::current(); }
// A reference into the shared state, null until the promo manager is made. Copy the pointer to
// keep the manager alive independently of that state.
const AdsManager::Manager& AdsManager::promo() { return AdsBackend::promo(); }
const std::shared_ptr<platform::ads::AdView>& AdsManager::bannerView() { return BannerAds::bannerView(); }
const std::shared_ptr<BaseBannerLifecycle>& AdsManager::bannerLifecycle() { return BannerAds::bannerLifecycle(); }
// Null is accepted: BannerAds checks the lifecycle before it uses it, and banner calls then do
// nothing.
void AdsManager::set_bannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle) {
    BannerAds::set_bannerLifecycle(std::move(lifecycle));
}
BannerSize AdsManager::bannerSize() { return BannerAds::bannerSize(); }
// To choose the format, call this before CreateManager, which fetches the view for the stored
// size. Afterwards it changes the stored value and leaves the existing view as it is.
void AdsManager::set_bannerSize(BannerSize size) { BannerAds::set_bannerSize(size); }

// Framework-internal.

void AdsManager::AwakeManager() { AdsBackend::AwakeManager(); }
// May run ahead of the scheduled creation; the delayed call then finds the manager and returns.
void AdsManager::CreateManager() { AdsBackend::CreateManager(); }
// The caller picks the manager, so one show path can serve the primary or the promo one.
bool AdsManager::ShowInternal(AdKind kind, const Manager& manager) {
    return FullscreenAds::ShowInternal(kind, manager);
}
void AdsManager::SetBannerActiveInternal(bool active) { BannerAds::SetBannerActiveInternal(active); }

// Also raises OnAdsEnabled, even when no manager exists yet.
void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) { AdsBackend::CallEnabledAdsChanged(flags); }
void AdsManager::CallMuteSoundsChanged(bool mute) { AdsBackend::CallMuteSoundsChanged(mute); }
void AdsManager::CallbackSaveImpression(const platform::ads::AdMetaData& meta) {
    AdvertEvents::CallbackSaveImpression(meta);
}
void AdsManager::CallbackBannerImpression(platform::ads::AdView& view, const platform::ads::AdMetaData& data) {
    BannerAds::CallbackBannerImpression(view, data);
}
void AdsManager::CallbackBannerFail(platform::ads::AdView& view, platform::ads::AdError error) {
    BannerAds::CallbackBannerFail(view, error);
}
// AdsBackend does not subscribe this to the managers; their closed event goes to
// InterstitialAds::BackendInterstitialClosed. The fail and reward callbacks below are likewise
// separate from the Backend handlers.
void AdsManager::CallbackInterstitialClosed() { InterstitialAds::CallbackInterstitialClosed(); }
void AdsManager::CallbackInterstitialFail(const std::string& error) {
    InterstitialAds::CallbackInterstitialFail(error);
}
void AdsManager::CallbackRewardCompleted() { RewardedAds::CallbackRewardCompleted(); }
void AdsManager::CallbackRewardFail(const std::string& error) { RewardedAds::CallbackRewardFail(error); }
void AdsManager::CallbackRewardClosed() { RewardedAds::CallbackRewardClosed(); }

}  // namespace ZUV::ADS
