#pragma once

#include <string>

namespace ZUV::ADS {

/// The interstitial advert's course: its show, and the backend's close and failure callbacks.
/// Callers use AdsManager; class-level, main thread only.
class InterstitialAds {
public:
    /// When it cannot show, CallbackInterstitialClosed follows on the next frame.
    static void ShowInterstitial();
    static void CallbackInterstitialClosed();
    static void CallbackInterstitialFail(const std::string& error);

    // The backend's callbacks: handled only while an interstitial is on screen.

    static void BackendInterstitialClosed();
    static void BackendInterstitialFail(const std::string& error);
};

}  // namespace ZUV::ADS
