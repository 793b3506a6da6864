/*
 * Runs an interstitial from request to close. A close, a failure and a show that ShowInternal
 * answers with false all end in OnInterstitialClosed, so waiting code needs only one event.
 */
#include "ads/InterstitialAds.hpp"

#include "ads/AdsBackend.hpp"
#include "ads/AdsLog.hpp"
#include "ads/AdvertEvents.hpp"
#include "ads/FullscreenAds.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV::ADS {

using namespace AdsLog;

void InterstitialAds::ShowInterstitial() {
    if (!FullscreenAds::ShowInternal(AdKind::Interstitial, AdsBackend::current()))
        NextFrameCall::Add(&CallbackInterstitialClosed);
}

void InterstitialAds::CallbackInterstitialClosed() {
    Log("Callback Interstitial Ad Closed");
    FullscreenAds::Ended();
    // Handlers run with the visible flag still up, so ShowInternal starts no advert requested from
    // one.
    AdvertEvents::OnInterstitialClosed().Invoke();
    AdsInterop::set_isFullscreenAdVisible(false);
}

void InterstitialAds::CallbackInterstitialFail(const std::string& error) {
    Warning("Interstitial Ad Failed to Show: " + error);
    FullscreenAds::Ended();
    AdsInterop::set_isFullscreenAdVisible(false);
    // Here the flag is already down, so a handler may ask for another advert.
    AdvertEvents::OnInterstitialClosed().Invoke();
}

// A stray close or failure must not close another advert.

void InterstitialAds::BackendInterstitialClosed() {
    if (FullscreenAds::Expected(AdKind::Interstitial, "Interstitial closed")) CallbackInterstitialClosed();
}
void InterstitialAds::BackendInterstitialFail(const std::string& error) {
    if (FullscreenAds::Expected(AdKind::Interstitial, "Interstitial failure")) CallbackInterstitialFail(error);
}

}  // namespace ZUV::ADS
