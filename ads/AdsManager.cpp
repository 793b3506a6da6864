#include "ads/AdsManager.hpp"

#include <functional>
#include <thread>
#include <tuple>
#include <type_traits>

#include "ads/BaseBannerLifecycle.hpp"
#include "ads/SmallBannerAdLifecycle.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/Utils.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/MediationManager.hpp"

namespace ZUV::ADS {

using platform::ads::AdMediation;
using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

namespace {

// The mediated network's options; their key strings are ours to choose.
constexpr const char* kDataProcessingExtra = "DataProcessingOptions";
constexpr const char* kAdvertiserTrackingExtra = "AdvertiserTrackingEnabled";

void Log(const std::string& message) { ZUVDebugExtensions::Log(ZUVDebug::ADS, message); }
void Warning(const std::string& message) { ZUVDebugExtensions::Warning(ZUVDebug::ADS, message); }
void Error(const std::string& message) { ZUVDebugExtensions::Error(ZUVDebug::ADS, message); }
std::string Name(AdKind kind) { return engine::EnumToString(kind); }

// As flags print: a declared name, else the names of the kinds it holds ("Small, Rewarded").
std::string FlagsText(AdTypeFlags flags) {
    if (const auto name = engine::EnumName(flags); !name.empty()) return std::string(name);
    std::string text;
    for (const auto& entry : engine::EnumEntries<AdTypeFlags>()) {
        const auto bits = static_cast<std::int32_t>(entry.value);
        if ((bits & (bits - 1)) != 0 || bits == 0 || (flags & entry.value) != entry.value) continue;
        text += (text.empty() ? "" : ", ") + std::string(entry.name);
    }
    return text;
}

// A copy of an argument that can wait in the queue; a view is passed on by reference, as the
// backend keeps it for the process.
template <typename T>
using Held = std::conditional_t<std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>,
                                std::reference_wrapper<std::remove_reference_t<T>>, std::decay_t<T>>;

// The backend may call back on a thread of its own, as real SDKs do; the manager's handlers
// are main-thread code, so a call from elsewhere is queued for the main thread's next frame (in
// the order it came). Made on the main thread.
template <typename... Args>
engine::Delegate<void(Args...)> OnMainThread(engine::Delegate<void(Args...)> handler) {
    return [handler, main = std::this_thread::get_id()](Args... args) {
        if (std::this_thread::get_id() == main) return handler(args...);
        NextFrameCall::Add([handler, held = std::tuple<Held<Args>...>(args...)] { std::apply(handler, held); });
    };
}
template <typename... Args>
engine::Delegate<void(Args...)> OnMainThread(void (*handler)(Args...)) {
    return OnMainThread(engine::Delegate<void(Args...)>(handler));
}

std::vector<AdsManager::InitializationListener> OnMainThread(
    const std::vector<AdsManager::InitializationListener>& listeners) {
    std::vector<AdsManager::InitializationListener> adapted;
    for (const auto& listener : listeners) adapted.push_back(OnMainThread(listener));
    return adapted;
}

}  // namespace

struct AdsManager::State {
    Manager current, promo;
    std::shared_ptr<platform::ads::AdView> bannerView;
    std::shared_ptr<BaseBannerLifecycle> bannerLifecycle;
    std::vector<InitializationListener> pendingListeners;
    BannerSize bannerSize = BannerSize::None;
    SafeEvent<void()> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
    /// The full-screen advert handed to the backend and not yet closed.
    std::optional<AdKind> showing;
    SafeEvent<void(bool)> OnAdsEnabled;
    SafeEvent<void()> OnBannerShown, OnBannerHidden, OnInterstitialShown, OnInterstitialClosed, OnRewardedShown,
        OnRewardedComplete, OnRewardedClosed;
};

AdsManager::State& AdsManager::state() {
    return engine::Context::Of<State>([] {
        State fresh;
        fresh.bannerLifecycle = BaseBannerLifecycle::Make<SmallBannerAdLifecycle>(nullptr);
        return fresh;
    });
}

// Queries.

bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::enabledAds() & types) == types; }

bool AdsManager::IsAdReady(AdKind kind) {
    if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    const State& s = state();
    if (kind == AdKind::Banner) return s.bannerView && s.bannerView->isReady();
    return s.current && s.current->IsReadyAd(kind);
}

std::string AdsManager::GetInfoLastActiveAd(AdKind kind) {
    return engine::Prefs::GetString(kLastActiveNetworkKey + Name(kind), "");
}

bool AdsManager::GetBannerVisible() {
    const auto& lifecycle = state().bannerLifecycle;
    return lifecycle && lifecycle->IsVisible();
}

BannerPosition AdsManager::GetAdPos() {
    const auto& view = state().bannerView;
    return view ? view->position() : BannerPosition::BottomCenter;
}

glm::vec2 AdsManager::GetBannerSizeInPX() {
    const State& s = state();
    if (!s.current || !s.bannerView) return {0, 0};
    return s.bannerView->rectInPixels().size();
}

bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

// The small banner.

void AdsManager::HideSmallBanner() {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->Hide();
}

void AdsManager::ShowSmallBanner() {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->Show();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    const auto& lifecycle = state().bannerLifecycle;
    if (!lifecycle) return;
    lifecycle->visibleByAPI = BaseBannerLifecycle::kNotForced;
    lifecycle->positionByAPI = BannerPosition::Undefined;
    lifecycle->RestoreImpression();
}

// Full-screen adverts.

void AdsManager::ShowInterstitial() {
    if (!ShowInternal(AdKind::Interstitial, state().current)) NextFrameCall::Add(&CallbackInterstitialClosed);
}

bool AdsManager::ShowRewardedVideoAd() {
    if (ShowInternal(AdKind::Rewarded, state().current)) return true;
    NextFrameCall::Add(&CallbackRewardClosed);
    return false;
}

void AdsManager::ShowRewardedAd(const engine::Action& success, const engine::Action& fail) {
    TryShowRewardedVideoAd(success, fail, false, false);
}

bool AdsManager::TryShowRewardedVideoAd(const engine::Action& successful, const engine::Action& fail, bool, bool) {
    State& s = state();
    if (AdsInterop::isFullscreenAdVisible()) {
        // Handlers belong to the advert they were given for: they may join a rewarded advert on
        // screen, never an interstitial (they would fire for some later rewarded advert).
        if (s.showing != AdKind::Rewarded) {
            Warning("Rewarded video ad refused: another fullscreen ad is displayed.");
            if (fail) NextFrameCall::Add(fail);
            return false;
        }
        Warning("Rewarded video ad already displayed, subscribed to current shown.");
        s.rewardedSuccessfulOnceEvent += successful;
        s.rewardedFailOnceEvent += fail;
        return true;
    }
    if (!ShowInternal(AdKind::Rewarded, s.current)) {
        s.rewardedFailOnceEvent += fail;
        NextFrameCall::Add(&CallbackRewardClosed);
        return false;
    }
    s.rewardedSuccessfulOnceEvent += successful;
    s.rewardedFailOnceEvent += fail;
    return true;
}

void AdsManager::ResetLastInterstitialTime() { AdMediation::RestartInterstitialInterval(); }

bool AdsManager::ShowInternal(AdKind kind, const Manager& manager) {
    if (kind != AdKind::Interstitial && kind != AdKind::Rewarded) return false;
    if (AdsInterop::isFullscreenAdVisible()) {
        Error("Show " + Name(kind) + " failed: Fullscreen Ad already visible");
        return true;
    }
    if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        NextFrameCall::Add(&CallbackRewardCompleted);
        NextFrameCall::Add(&CallbackRewardClosed);
        return true;
    }
    if (!manager) {
        Error("Show " + Name(kind) + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsReadyAd(kind)) {
        Log("Show " + Name(kind) + " failed. Ad not ready.");
        return false;
    }
    State& s = state();
    s.showing = kind;
    AdsInterop::set_isFullscreenAdVisible(true);
    (kind == AdKind::Interstitial ? s.OnInterstitialShown : s.OnRewardedShown).Invoke();
    Log("Call Show " + Name(kind));
    manager->ShowAd(kind);
    return true;
}

void AdsManager::SetBannerActiveInternal(bool active) {
    State& s = state();
    if (active && s.bannerView) {
        s.OnBannerShown.Invoke();
        s.bannerView->SetActive(true);
        return;
    }
    s.OnBannerHidden.Invoke();
    if (s.bannerView) s.bannerView->SetActive(false);
}

// Events and state.

SafeEvent<void(bool)>& AdsManager::OnAdsEnabled() { return state().OnAdsEnabled; }
SafeEvent<void()>& AdsManager::OnBannerShown() { return state().OnBannerShown; }
SafeEvent<void()>& AdsManager::OnBannerHidden() { return state().OnBannerHidden; }
SafeEvent<void()>& AdsManager::OnInterstitialShown() { return state().OnInterstitialShown; }
SafeEvent<void()>& AdsManager::OnInterstitialClosed() { return state().OnInterstitialClosed; }
SafeEvent<void()>& AdsManager::OnRewardedShown() { return state().OnRewardedShown; }
SafeEvent<void()>& AdsManager::OnRewardedComplete() { return state().OnRewardedComplete; }
SafeEvent<void()>& AdsManager::OnRewardedClosed() { return state().OnRewardedClosed; }

void AdsManager::add_onAdManagerInitialized(const InitializationListener& listener) {
    if (!listener) return;
    if (state().current) {
        AdMediation::NewBuilder().WithCompletionListener({OnMainThread(listener)}).Build();
        return;
    }
    state().pendingListeners.push_back(listener);
}

void AdsManager::remove_onAdManagerInitialized(const InitializationListener& listener) {
    auto& pending = state().pendingListeners;
    if (const auto it = std::find(pending.begin(), pending.end(), listener); it != pending.end()) pending.erase(it);
}

const AdsManager::Manager& AdsManager::current() { return state().current; }
const AdsManager::Manager& AdsManager::promo() { return state().promo; }
const std::shared_ptr<platform::ads::AdView>& AdsManager::bannerView() { return state().bannerView; }
const std::shared_ptr<BaseBannerLifecycle>& AdsManager::bannerLifecycle() { return state().bannerLifecycle; }
void AdsManager::set_bannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle) {
    state().bannerLifecycle = std::move(lifecycle);
}
BannerSize AdsManager::bannerSize() { return state().bannerSize; }
void AdsManager::set_bannerSize(BannerSize size) { state().bannerSize = size; }

// Creation.

void AdsManager::AwakeManager() {
    AwakeStatic::Done(typeid(AdsManager));
    ZUVDebugExtensions::SetEnabled(ZUVDebug::ADS, AdMediation::settings().isDebugMode);
    // Undestroyable: a scene change must not cancel the creation.
    if (Utils::isEditor()) CreateManager();
    else DelayedCallHandler::DelayedCallScaled(&CreateManager, kCreateDelay, true);
}

// Backend calls that may throw; false (logged) when one did, so creation stops.
bool AdsManager::Initialize(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const platform::ads::NotSupportedError& e) {
        Error(e.what());
    } catch (...) {
        ZUVDebugExtensions::CurrentException(ZUVDebug::ADS, "Initialization");
    }
    return false;
}

void AdsManager::CreateManager() {
    State& s = state();
    if (s.current) return;
    if (ZUVSettings::settings().interstitial_ad_startup_delay) AdMediation::RestartInterstitialInterval();
    AdMediation::settings().allowInterstitialAdsWhenVideoCostAreLower = true;
    platform::ads::ManagerBuilder& builder = AdMediation::BuildManager();
    if (s.bannerSize == BannerSize::None) s.bannerSize = builder.initialBannerSize();
    builder.set_initialBannerSize(BannerSize::None);
    if (s.bannerSize == BannerSize::None) s.bannerSize = BannerSize::Banner;

    const auto formats = static_cast<AdTypeFlags>(builder.defaultAllowedFormats());
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(formats, AdTypeFlags::None);
    const bool denied = AdMediation::settings().userConsent == platform::ads::ConsentStatus::Denied;
    Manager made;
    if (!Initialize([&] {
            made = builder.WithEnabledAdTypes(static_cast<int>(enabled & formats))
                       .WithMediationExtras(kDataProcessingExtra, "LDU")
                       .WithMediationExtras(kAdvertiserTrackingExtra, denied ? "0" : "1")
                       .WithCompletionListener(OnMainThread(s.pendingListeners))
                       .Initialize();
        }))
        return;
    s.current = made;
    s.pendingListeners.clear();
    // Callbacks from the backend's own thread reach the handlers through the next-frame queue.
    NextFrameCall::CheckAgent();

    AdsInterop::add_OnEnabledAdsChanged(&CallEnabledAdsChanged);
    AdsInterop::add_OnMuteSoundsChanged(&CallMuteSoundsChanged);
    s.bannerView = made->GetAdView(s.bannerSize);
    s.bannerView->OnImpression += OnMainThread(&CallbackBannerImpression);
    s.bannerView->OnFailed += OnMainThread(&CallbackBannerFail);
    SubscribePrimary(*made);
    if (AdMediation::settings().taggedAudience == platform::ads::Audience::Children)
        AdsInterop::set_isChildrenAudience(true);
    else made->SetAppReturnAdsEnabled(true);
    if (s.bannerLifecycle) s.bannerLifecycle->RestoreImpression();
    if ((enabled & AdTypeFlags::Interstitial) == AdTypeFlags::Interstitial && builder.managersCount() >= 2)
        CreatePromo(builder);
}

void AdsManager::SubscribePrimary(platform::ads::MediationManager& manager) {
    manager.OnInterstitialAdImpression += OnMainThread(&CallbackSaveImpression);
    manager.OnRewardedAdImpression += OnMainThread(&CallbackSaveImpression);
    manager.OnInterstitialAdFailedToShow += OnMainThread(&BackendInterstitialFail);
    manager.OnInterstitialAdClosed += OnMainThread(&BackendInterstitialClosed);
    manager.OnRewardedAdFailedToShow += OnMainThread(&BackendRewardFail);
    manager.OnRewardedAdCompleted += OnMainThread(&BackendRewardCompleted);
    manager.OnRewardedAdClosed += OnMainThread(&BackendRewardClosed);
}

// The promo manager shows interstitials only; its initialisation does not tell the
// listeners again.
void AdsManager::CreatePromo(platform::ads::ManagerBuilder& builder) {
    Manager made;
    if (!Initialize([&] {
            made = builder.WithEnabledAdTypes(platform::ads::AdFlags::Interstitial)
                       .WithManagerIdAtIndex(1)
                       .ClearMediationExtras()
                       .WithCompletionListener({})
                       .Initialize();
        }))
        return;
    state().promo = made;
    made->OnInterstitialAdFailedToShow += OnMainThread(&BackendInterstitialFail);
    made->OnInterstitialAdClosed += OnMainThread(&BackendInterstitialClosed);
}

// Handlers.

void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
    Log("Call Enabled Ads Changed to " + FlagsText(flags));
    if (const auto& manager = state().current) {
        const auto has = [&](AdTypeFlags kind) { return (flags & kind) == kind; };
        manager->SetEnableAd(AdKind::Banner, has(AdTypeFlags::Small));
        manager->SetEnableAd(AdKind::Interstitial, has(AdTypeFlags::Interstitial));
        manager->SetEnableAd(AdKind::Rewarded, has(AdTypeFlags::Rewarded));
    }
    state().OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
    Log(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    AdMediation::settings().isMutedAdSounds = mute;
}

void AdsManager::CallbackSaveImpression(const platform::ads::AdMetaData& meta) {
    std::string network = meta.network;
    if (!meta.creativeIdentifier.empty()) network += "(" + meta.creativeIdentifier + ")";
    engine::Prefs::SetString(kLastActiveNetworkKey + Name(meta.kind), network);
}

void AdsManager::CallbackBannerImpression(platform::ads::AdView&, const platform::ads::AdMetaData& data) {
    Log("Callback Banner Ad Shown");
    CallbackSaveImpression(data);
}

void AdsManager::CallbackBannerFail(platform::ads::AdView&, platform::ads::AdError error) {
    Log("Callback Banner Ad Failed to Show with error: " + engine::EnumToString(error));
}

void AdsManager::CallbackInterstitialClosed() {
    Log("Callback Interstitial Ad Closed");
    State& s = state();
    s.showing.reset();
    s.OnInterstitialClosed.Invoke();
    AdsInterop::set_isFullscreenAdVisible(false);
}

void AdsManager::CallbackInterstitialFail(const std::string& error) {
    Warning("Interstitial Ad Failed to Show: " + error);
    State& s = state();
    s.showing.reset();
    AdsInterop::set_isFullscreenAdVisible(false);
    s.OnInterstitialClosed.Invoke();
}

void AdsManager::CallbackRewardCompleted() {
    Log("Callback Rewarded Ad Completed");
    State& s = state();
    s.rewardedSuccessfulOnceEvent.InvokeAndClear();
    s.rewardedFailOnceEvent.Clear();
    s.OnRewardedComplete.Invoke();
}

void AdsManager::CallbackRewardFail(const std::string& error) {
    Warning("Rewarded Ad Failed to Show: " + error);
    State& s = state();
    s.showing.reset();
    AdsInterop::set_isFullscreenAdVisible(false);
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    s.OnRewardedClosed.Invoke();
}

void AdsManager::CallbackRewardClosed() {
    Log("Callback Rewarded Ad Closed");
    State& s = state();
    s.showing.reset();
    AdMediation::RestartInterstitialInterval();
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    s.OnRewardedClosed.Invoke();
    AdsInterop::set_isFullscreenAdVisible(false);
}

// The backend's events, checked against the advert on screen: a stray one must not close
// another advert or pay a reward.

bool AdsManager::Expected(AdKind kind, const char* callback) {
    if (state().showing == kind) return true;
    Warning(std::string("Ignored ") + callback + ": no " + Name(kind) + " ad is shown");
    return false;
}

void AdsManager::BackendInterstitialClosed() {
    if (Expected(AdKind::Interstitial, "Interstitial closed")) CallbackInterstitialClosed();
}
void AdsManager::BackendInterstitialFail(const std::string& error) {
    if (Expected(AdKind::Interstitial, "Interstitial failure")) CallbackInterstitialFail(error);
}
void AdsManager::BackendRewardCompleted() {
    if (Expected(AdKind::Rewarded, "Rewarded completion")) CallbackRewardCompleted();
}
void AdsManager::BackendRewardFail(const std::string& error) {
    if (Expected(AdKind::Rewarded, "Rewarded failure")) CallbackRewardFail(error);
}
void AdsManager::BackendRewardClosed() {
    if (Expected(AdKind::Rewarded, "Rewarded closed")) CallbackRewardClosed();
}

}  // namespace ZUV::ADS
