#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.hpp"

namespace platform::ads {

class MediationManager;
class ManagerBuilder;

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
/// defaults come from the built-in resource "AdMediationSettings" when present. Events are
/// raised on the main thread, from a persistent object's per-frame update. Main thread only.
class AdMediation {
public:
    /// The global settings of the SDK.
    struct Settings {
        double interstitialInterval = 20;  ///< real seconds between two interstitials
        bool allowInterstitialAdsWhenVideoCostAreLower = false;
        ConsentStatus userConsent = ConsentStatus::Undefined;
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
        std::map<AdKind, KindBehaviour> kinds;  ///< Banner, Interstitial, Rewarded
    };

    /// The name of the built-in resource that holds the defaults.
    static constexpr const char* kResource = "AdMediationSettings";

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
    /// A full-screen advert of any manager is on screen.
    static bool IsShowing();

    /// Runs what is due at real time `now` (called every frame by the SDK's own object).
    static void Pump(double now);

private:
    friend class ManagerBuilder;
    friend class MediationManager;
    struct State;
    static State& state();
    /// A new manager of `id`, initialising from now.
    static std::shared_ptr<MediationManager> Adopt(const std::string& id, int formats,
                                                   std::map<std::string, std::string> extras);
    static void set_showing(bool showing);
    static void EnsureEventObject();
};

}  // namespace platform::ads
