#pragma once

#include <functional>

#include "ads/AdsManager.hpp"

namespace ZUV::ADS {

/// The ad backend's managers: made a few seconds after start-up, with the listeners told when
/// their initialisation completes, the backend's callbacks brought to the main thread, and
/// AdsInterop's state forwarded to them. Callers use AdsManager; class-level, main thread only.
class AdsBackend {
public:
    using Manager = AdsManager::Manager;
    using InitializationListener = AdsManager::InitializationListener;

    static void AwakeManager();
    static void CreateManager();
    static const Manager& current();
    static const Manager& promo();
    static void add_onAdManagerInitialized(const InitializationListener& listener);
    static void remove_onAdManagerInitialized(const InitializationListener& listener);

    static bool IsAdsEnabled(AdTypeFlags types);
    static bool IsAdReady(AdKind kind);
    static void ResetLastInterstitialTime();
    static void CallEnabledAdsChanged(AdTypeFlags flags);
    static void CallMuteSoundsChanged(bool mute);

private:
    /// Backend calls that may throw; false (logged) when one did, so creation stops.
    static bool Initialize(const std::function<void()>& step);
    static void SubscribeBanner(std::shared_ptr<platform::ads::AdView> view);
    static void SubscribePrimary(platform::ads::MediationManager& manager);
    static void CreatePromo(platform::ads::ManagerBuilder& builder);
};

}  // namespace ZUV::ADS
