/*
 * Holds one shared advert state, taken from the engine context, and passes changes of the enabled
 * kinds through a mask, the preferences store and an event. The first call that reaches state()
 * builds it by running Init with the widest limits; Init and AssignEnabled therefore take the
 * State as an argument instead of asking state() for it. Later initialisations and set_enabledAds
 * meet in AssignEnabled, while the mute, visibility and audience values are kept in memory only.
 */
#include "ads_interop/AdsInterop.hpp"

#include <cstdint>

#include "engine/Context.hpp"
#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/EditorBridge.hpp"

namespace ZUV::ADS {

AdsInterop::State& AdsInterop::state() {
    return engine::Context::Of<State>([] {
        State fresh;
        Init(fresh, AdTypeFlags::Everything, AdTypeFlags::None);
        return fresh;
    });
}

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    return Init(state(), supportedAds, minimumAds);
}

AdTypeFlags AdsInterop::Init(State& s, AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    s.supportedAds = supportedAds;
    s.minimumAds = minimumAds;
    // A non-empty enabled set marks an earlier initialisation. After one that ended with None, for
    // example a stored 0 with no minimum kinds, the next call counts as a first one and raises
    // nothing.
    const bool again = s.enabledAds != AdTypeFlags::None;
    AdTypeFlags candidate = again ? s.enabledAds : supportedAds;
    // Only the sign of the stored value counts: it tells "everything supported" from "the minimum".
    if (engine::Prefs::HasKey(kPrefKey))
        candidate = engine::Prefs::GetInt(kPrefKey, 1) > 0 ? supportedAds : minimumAds;
    if (again) {
        AssignEnabled(s, candidate);
        return candidate;
    }
    s.enabledAds = (candidate | minimumAds) & supportedAds;
    return s.enabledAds;
}

AdTypeFlags AdsInterop::enabledAds() { return state().enabledAds; }

void AdsInterop::set_enabledAds(AdTypeFlags value) { AssignEnabled(state(), value); }

void AdsInterop::AssignEnabled(State& s, AdTypeFlags value) {
    // Minimum kinds are added before the supported mask is applied, so support wins: supported
    // 0b011, minimum 0b100 and value 0b001 give 0b001.
    value = (value | s.minimumAds) & s.supportedAds;
    if (value == s.enabledAds) return;
    // The minimum set is written as 0, not as its bits, so that Init later picks whatever minimum
    // it is given then.
    engine::Prefs::SetInt(kPrefKey, value == s.minimumAds ? 0 : static_cast<std::int32_t>(value));
    NextFrameCall::SavePrefs();
    // Stored before the event, so a handler that reads enabledAds sees the new set and one that
    // assigns the same set stops at the comparison above.
    s.enabledAds = value;
    s.OnEnabledAdsChanged.Invoke(value);
}

AdTypeFlags AdsInterop::minimumAds() { return state().minimumAds; }
// Changing a limit does not re-mask the enabled set; it counts from the next assignment.
void AdsInterop::set_minimumAds(AdTypeFlags value) { state().minimumAds = value; }
AdTypeFlags AdsInterop::supportedAds() { return state().supportedAds; }
void AdsInterop::set_supportedAds(AdTypeFlags value) { state().supportedAds = value; }

bool AdsInterop::muteSounds() { return state().muteSounds; }

void AdsInterop::set_muteSounds(bool value) {
    State& s = state();
    if (value == s.muteSounds) return;
    s.muteSounds = value;
    s.OnMuteSoundsChanged.Invoke(value);
}

bool AdsInterop::isFullscreenAdVisible() { return state().isFullscreenAdVisible; }

void AdsInterop::set_isFullscreenAdVisible(bool value) {
    State& s = state();
    s.isFullscreenAdVisible = value;
    s.OnFullscreenAdVisibilityChanged.Invoke(value);
}

bool AdsInterop::isChildrenAudience() { return state().isChildrenAudience; }
void AdsInterop::set_isChildrenAudience(bool value) { state().isChildrenAudience = value; }

bool AdsInterop::AllowAdditionalAd() {
    const State& s = state();
    // None is tested apart: a minimum outside the supported kinds can leave None, which differs
    // from that minimum.
    if (s.enabledAds == AdTypeFlags::None || s.enabledAds == s.minimumAds) return false;
    return EditorBridge::isEditor() || engine::Application::isMobilePlatform();
}

void AdsInterop::add_OnEnabledAdsChanged(const FlagsHandler& handler) { state().OnEnabledAdsChanged += handler; }
void AdsInterop::remove_OnEnabledAdsChanged(const FlagsHandler& handler) { state().OnEnabledAdsChanged -= handler; }
void AdsInterop::add_OnMuteSoundsChanged(const BoolHandler& handler) { state().OnMuteSoundsChanged += handler; }
void AdsInterop::remove_OnMuteSoundsChanged(const BoolHandler& handler) { state().OnMuteSoundsChanged -= handler; }
void AdsInterop::add_OnFullscreenAdVisibilityChanged(const BoolHandler& handler) {
    state().OnFullscreenAdVisibilityChanged += handler;
}
void AdsInterop::remove_OnFullscreenAdVisibilityChanged(const BoolHandler& handler) {
    state().OnFullscreenAdVisibilityChanged -= handler;
}

}  // namespace ZUV::ADS
