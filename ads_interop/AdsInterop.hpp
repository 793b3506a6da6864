#pragma once

#include "ads_interop/AdTypeFlags.hpp"
#include "engine/Delegate.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV::ADS {

/// The advert state that audio, pause handling, UI and the scene loader share without
/// depending on the ads manager: enabled kinds (kept in the preferences store under
/// "typesadsavailable"), advert-sound mute, full-screen advert visibility and the children
/// audience tag. The first use of the class runs InitAndGetAd(Everything, None). Main thread only.
class AdsInterop {
public:
    /// The preferences key of the enabled kinds.
    static constexpr const char* kPrefKey = "typesadsavailable";

    using FlagsHandler = engine::Delegate<void(AdTypeFlags)>;
    using BoolHandler = engine::Delegate<void(bool)>;

    /// Sets both limits and decides the enabled kinds from the stored key. A first
    /// initialisation stores them silently; a later one assigns them through set_enabledAds
    /// and answers the kinds before masking.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    /// The kinds currently allowed to be shown.
    static AdTypeFlags enabledAds();
    /// Stores (value | minimumAds) & supportedAds; a change is persisted (0 for the minimum
    /// set, saved on the next frame) and raises OnEnabledAdsChanged.
    static void set_enabledAds(AdTypeFlags value);
    /// The kinds that can never be switched off.
    static AdTypeFlags minimumAds();
    static void set_minimumAds(AdTypeFlags value);
    /// The kinds the ad backend supports at all.
    static AdTypeFlags supportedAds();
    static void set_supportedAds(AdTypeFlags value);

    /// Advert sounds are to be muted.
    static bool muteSounds();
    /// A change raises OnMuteSoundsChanged.
    static void set_muteSounds(bool value);
    /// An interstitial or rewarded advert is on screen.
    static bool isFullscreenAdVisible();
    /// Raises OnFullscreenAdVisibilityChanged on every assignment, changed or not.
    static void set_isFullscreenAdVisible(bool value);
    /// The ad backend is configured for a children audience.
    static bool isChildrenAudience();
    static void set_isChildrenAudience(bool value);

    /// Adverts beyond the minimum kinds are enabled, on a device that can show them
    /// (a mobile platform or the development editor).
    static bool AllowAdditionalAd();

    /// Raised with the new set when enabledAds changes.
    static void add_OnEnabledAdsChanged(const FlagsHandler& handler);
    static void remove_OnEnabledAdsChanged(const FlagsHandler& handler);
    /// Raised with the new value when muteSounds changes.
    static void add_OnMuteSoundsChanged(const BoolHandler& handler);
    static void remove_OnMuteSoundsChanged(const BoolHandler& handler);
    /// Raised with the value on every assignment of isFullscreenAdVisible.
    static void add_OnFullscreenAdVisibilityChanged(const BoolHandler& handler);
    static void remove_OnFullscreenAdVisibilityChanged(const BoolHandler& handler);

private:
    struct State {
        AdTypeFlags enabledAds = AdTypeFlags::None;
        AdTypeFlags minimumAds = AdTypeFlags::None;
        AdTypeFlags supportedAds = AdTypeFlags::None;
        bool muteSounds = false;
        bool isFullscreenAdVisible = false;
        bool isChildrenAudience = false;
        SafeEvent<void(AdTypeFlags)> OnEnabledAdsChanged;
        SafeEvent<void(bool)> OnMuteSoundsChanged;
        SafeEvent<void(bool)> OnFullscreenAdVisibilityChanged;
    };

    /// The class's state; made, and initialised with (Everything, None), on first use.
    static State& state();
    static AdTypeFlags Init(State& s, AdTypeFlags supportedAds, AdTypeFlags minimumAds);
    static void AssignEnabled(State& s, AdTypeFlags value);
};

}  // namespace ZUV::ADS
