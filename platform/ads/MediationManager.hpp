#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "platform/PlatformFwd.hpp"
#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdTypes.hpp"
#include "platform/ads/ManagerBuilder.hpp"

namespace platform::ads {

/// One mediation manager: loads its enabled kinds, reports readiness and shows full-screen
/// adverts, whose results arrive only through its events, on later frames and on the SDK's
/// callback thread. Made by ManagerBuilder::Initialize.
class MediationManager : public std::enable_shared_from_this<MediationManager> {
public:
    MediationManager(std::string id, int enabledFormats);
    ~MediationManager();

    const std::string& managerId() const { return id_; }
    /// Initialisation has completed; loads start then.
    bool initialized() const { return initialized_; }

    /// A loaded advert of `kind` can be shown now (interstitials also wait for the interval).
    bool IsReadyAd(AdKind kind) const;
    /// Shows `kind`; the impression and the end follow as events.
    void ShowAd(AdKind kind);
    /// The banner view of `size`, made on first request.
    std::shared_ptr<AdView> GetAdView(BannerSize size);
    /// Loads and shows `kind` (true) or stops it (false).
    void SetEnableAd(AdKind kind, bool enabled);
    bool IsEnabledAd(AdKind kind) const;
    /// Adverts when the application returns to the foreground.
    void SetAppReturnAdsEnabled(bool enabled) { appReturnAds_ = enabled; }
    bool appReturnAdsEnabled() const { return appReturnAds_; }
    /// The mediation extras the manager was initialised with.
    const std::map<std::string, std::string>& mediationExtras() const { return extras_; }

    /// Opens the SDK's debugger for this manager; reached by name (InvokeByName), as SDK
    /// versions without it exist.
    void TryOpenDebugger();
    /// Times the debugger was opened.
    int debuggerOpened() const { return debuggerOpened_; }
    /// Calls the operation `name` (without arguments) when this SDK version has it.
    bool InvokeByName(std::string_view name);

    AdEvent<> OnInterstitialAdLoaded;
    AdEvent<AdError> OnInterstitialAdFailedToLoad;
    AdEvent<> OnInterstitialAdClicked;
    AdEvent<> OnRewardedAdLoaded;
    AdEvent<AdError> OnRewardedAdFailedToLoad;
    AdEvent<> OnRewardedAdClicked;
    AdEvent<const AdMetaData&> OnInterstitialAdImpression;
    AdEvent<const std::string&> OnInterstitialAdFailedToShow;
    AdEvent<> OnInterstitialAdClosed;
    AdEvent<const AdMetaData&> OnRewardedAdImpression;
    AdEvent<const std::string&> OnRewardedAdFailedToShow;
    AdEvent<> OnRewardedAdCompleted;
    AdEvent<> OnRewardedAdClosed;

private:
    friend class AdMediation;
    friend class ManagerBuilder;
    struct Unit {
        bool enabled = false;
        bool loaded = false;
        double loadAt = -1;  ///< when the load in progress ends; below 0 when none runs
    };
    struct Pending {
        double at;
        std::function<void()> action;
    };

    void AddListeners(const std::vector<InitializationListener>& listeners);
    /// Runs what is due at `now`: initialisation, loads, scheduled events.
    void Pump(double now);
    void PumpLoad(AdKind kind, Unit& unit, double now);
    void Later(double at, std::function<void()> action);
    void FailToShow(AdKind kind, const std::string& error);
    /// Tells `listeners` the completed initialisation.
    void Tell(const std::vector<InitializationListener>& listeners);
    void Finish(AdKind kind, AdOutcome outcome);

    std::string id_;
    std::map<AdKind, Unit> units_;
    std::vector<std::shared_ptr<AdView>> views_;
    std::vector<InitializationListener> listeners_;
    std::map<std::string, std::string> extras_;
    std::vector<Pending> pending_;
    InitialConfiguration config_;  ///< what the completed initialisation reported
    double initAt_ = -1;
    std::optional<AdKind> onScreen_;  ///< the full-screen kind on screen, from the show to its end
    int debuggerOpened_ = 0;
    bool initialized_ = false;
    bool appReturnAds_ = false;
};

}  // namespace platform::ads
