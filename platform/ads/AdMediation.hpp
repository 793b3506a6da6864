#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformFwd.hpp"
#include "platform/ads/AdTypes.hpp"
#include "platform/ads/ManagerBuilder.hpp"

namespace platform::ads {

/// How the stand-in serves one advert kind.
struct KindBehaviour {
    bool fills = true;       ///< loads succeed
    double loadSeconds = 2;  ///< real seconds a load (or a retry) takes
    double showSeconds = 3;  ///< real seconds a full-screen advert stays on screen
    std::string network = "StandInNetwork";
    std::string creative;        ///< the creative identifier impressions report; may be empty
    std::deque<AdOutcome> next;  ///< outcomes of the next shows; Completed (rewarded) or Closed after them
};

/// The ad-mediation SDK stand-in: its global settings, the manager builder and the managers it
/// made. It behaves like a real mediation SDK — initialisation and loads take time, shows end
/// later through events, the interstitial interval holds interstitials back — and is driven
/// from tests and sessions (readiness, the next outcome, the network of impressions). Its
/// defaults come from the built-in resource "AdMediationSettings" when present. Its work runs
/// on the main thread, in a persistent object's per-frame update; its callbacks are raised there
/// too, or on its worker thread when the preset says so. Main thread only.
class AdMediation {
public:
    /// The global settings of the SDK.
    struct Settings {
        double interstitialInterval = 20;  ///< real seconds between two interstitials
        double bannerRefreshInterval = 30;  ///< seconds a banner shows before the next is loaded
        bool allowInterstitialAdsWhenVideoCostAreLower = false;
        ConsentStatus userConsent = ConsentStatus::Undefined;
        /// The user's region requires a data-processing consent; the consent flow then stores
        /// its answer where consent readers look for it (IabConsent's preferences).
        bool isConsentRequired = false;
        Audience taggedAudience = Audience::NotChildren;
        bool isDebugMode = false;
        bool isMutedAdSounds = false;
    };
    /// The preset the builder starts from, and the stand-in's own behaviour.
    struct Preset {
        int defaultAllowedFormats = 7;  ///< banner | interstitial | rewarded
        std::vector<std::string> managerIds{"stand-in"};
        BannerSize initialBannerSize = BannerSize::AdaptiveBanner;
        double initSeconds = 1;                 ///< real seconds an initialisation takes
        bool supported = true;                  ///< false: initialisation throws NotSupportedError
        bool callbacksOnWorkerThread = false;   ///< callbacks come from the SDK's own thread
        std::map<AdKind, KindBehaviour> kinds;  ///< Banner, Interstitial, Rewarded
    };

    /// The name of the built-in resource that holds the defaults.
    static constexpr const char* kResource = "AdMediationSettings";
    /// What the integration check logs when every configured manager is in place.
    static constexpr const char* kIntegrationPassed = "AdMediation integration check passed";

    /// The SDK's version.
    static const char* GetSDKVersion() { return "3.9.1"; }
    /// The SDK's message for a load error.
    static std::string ErrorMessage(AdError error);
    /// The SDK's integration check: logs each configured manager's state and the verdict.
    static void ValidateIntegration();

    static Settings& settings();
    static Preset& preset();
    /// The behaviour of `kind` (AppOpen shares the interstitial's).
    static KindBehaviour& behaviour(AdKind kind);

    /// Restarts the interstitial interval: no interstitial is ready for its length.
    static void RestartInterstitialInterval();
    /// The interval has passed since its last restart (or none was made).
    static bool IsInterstitialIntervalPassed();

    /// The SDK's builder, configured from the preset.
    static ManagerBuilder& BuildManager();
    /// A fresh builder from the preset.
    static ManagerBuilder NewBuilder();
    /// The manager of `id`, or none before it was initialised.
    static std::shared_ptr<MediationManager> Manager(const std::string& id);

    // Driving the stand-in.

    /// Makes `kind` loaded now (true) or unfilled until set ready again (false).
    static void SetReady(AdKind kind, bool ready);
    /// The outcome of the next show of `kind` (queued after outcomes already set).
    static void SetNextOutcome(AdKind kind, AdOutcome outcome);
    /// The network and creative that impressions of `kind` report.
    static void SetFill(AdKind kind, const std::string& network, const std::string& creative);
    /// The player taps the full-screen advert of `kind` on screen; false when none is.
    static bool Click(AdKind kind);
    /// A full-screen advert of any manager is on screen.
    static bool IsShowing();

    /// Runs what is due at real time `now` (called every frame by the SDK's own object); the
    /// callbacks it raises on the worker thread run from then until WaitForCallbacks.
    static void Pump(double now);
    /// Waits for the callbacks in flight on the worker thread (called at every frame's end).
    static void WaitForCallbacks();

private:
    friend class AdView;
    friend class ManagerBuilder;
    friend class MediationManager;
    struct State;
    static State& state();
    /// A new manager of `id`, initialising from now.
    static std::shared_ptr<MediationManager> Adopt(const std::string& id, int formats,
                                                   std::map<std::string, std::string> extras);
    static void set_showing(bool showing);
    /// Raises a callback: now, or on the worker thread in the preset's mode.
    static void Raise(std::function<void()> callback);
    /// Raises a callback of `source`, which lives until the callback has run.
    template <typename T, typename F>
    static void Raise(std::shared_ptr<T> source, F callback) {
        Raise([source = std::move(source), callback = std::move(callback)] { callback(*source); });
    }
    /// A manager completed its initialisation: what its listeners are told. A required consent
    /// is asked for first.
    static InitialConfiguration CompleteInitialization();
    static void EnsureEventObject();
};

}  // namespace platform::ads
