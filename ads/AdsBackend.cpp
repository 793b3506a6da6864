/*
 * Creates the primary and promo mediation managers, routes their events to the banner,
 * interstitial, rewarded and impression handlers, and answers whether an advert kind is enabled or
 * ready. AwakeManager leads to CreateManager, at once or after a delay; that builds the primary
 * manager, stores it in the shared state, hooks the events and may go on to the promo manager.
 * Listeners added before then wait in the same state and are handed to the builder; later ones go
 * to the backend directly. The OnMainThread wrappers must be made on the main thread, because they
 * take the thread that made them as the one to run on.
 */
#include "ads/AdsBackend.hpp"

#include <algorithm>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ads/AdsLog.hpp"
#include "ads/AdvertEvents.hpp"
#include "ads/BannerAds.hpp"
#include "ads/InterstitialAds.hpp"
#include "ads/RewardedAds.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/Utils.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/MediationManager.hpp"

namespace ZUV::ADS {

using namespace AdsLog;
using platform::ads::AdMediation;
using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

namespace {

// The mediated network's options; their key strings are ours to choose.
constexpr const char* kDataProcessingExtra = "DataProcessingOptions";
constexpr const char* kAdvertiserTrackingExtra = "AdvertiserTrackingEnabled";

struct AdsBackendState {
    // Null until the matching creation step succeeds. A null current is also what makes
    // add_onAdManagerInitialized queue its listener.
    AdsBackend::Manager current, promo;
    std::vector<AdsBackend::InitializationListener> pendingListeners;
};

AdsBackendState& adsBackendState() { return engine::Context::Of<AdsBackendState>(); }

// As flags print: a declared name, else the names of the kinds it holds ("Small, Rewarded").
std::string FlagsText(AdTypeFlags flags) {
    if (const auto name = engine::EnumName(flags); !name.empty()) return std::string(name);
    std::string text;
    for (const auto& entry : engine::EnumEntries<AdTypeFlags>()) {
        const auto bits = static_cast<std::int32_t>(entry.value);
        // Keeps single-bit entries: 4 & 3 is 0, so 4 stays, while 6 & 5 is 4, so a combined 6 is
        // skipped. Zero would pass that test and has its own check.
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
        // The backend's arguments may be gone by the next frame, so Held decides what to keep: a
        // const AdMetaData& becomes a copy, while an AdView& becomes a reference wrapper and the
        // view must outlive the queued call.
        NextFrameCall::Add([handler, held = std::tuple<Held<Args>...>(args...)] { std::apply(handler, held); });
    };
}
// Template deduction does not look through the conversion from a function pointer to a Delegate,
// so this overload converts first and lets the subscriptions below pass plain handlers.
template <typename... Args>
engine::Delegate<void(Args...)> OnMainThread(void (*handler)(Args...)) {
    return OnMainThread(engine::Delegate<void(Args...)>(handler));
}

// Returns new wrapped delegates in the same order and leaves the waiting list itself unwrapped.
std::vector<AdsBackend::InitializationListener> OnMainThread(
    const std::vector<AdsBackend::InitializationListener>& listeners) {
    std::vector<AdsBackend::InitializationListener> adapted;
    for (const auto& listener : listeners) adapted.push_back(OnMainThread(listener));
    return adapted;
}

}  // namespace

void AdsBackend::AwakeManager() {
    AwakeStatic::Done(typeid(AdsManager));
    // Set before the creation is started, so that messages logged while creating already follow
    // the debug setting.
    ZUVDebugExtensions::SetEnabled(ZUVDebug::ADS, AdMediation::settings().isDebugMode);
    // Undestroyable: a scene change must not cancel the creation.
    if (Utils::isEditor()) CreateManager();
    else DelayedCallHandler::DelayedCallScaled(&CreateManager, AdsManager::kCreateDelay, true);
}

// Runs one creation step and turns anything it throws into a log entry and false, so the caller
// can return before it stores or subscribes anything.
bool AdsBackend::Initialize(const std::function<void()>& step) {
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

// On failure current stays null and the waiting listeners stay in the list, so a later call starts
// over with them.
void AdsBackend::CreateManager() {
    AdsBackendState& s = adsBackendState();
    // Once a manager exists a further call ends here, which keeps the handlers from being
    // subscribed twice.
    if (s.current) return;
    if (ZUVSettings::settings().interstitial_ad_startup_delay) AdMediation::RestartInterstitialInterval();
    AdMediation::settings().allowInterstitialAdsWhenVideoCostAreLower = true;
    platform::ads::ManagerBuilder& builder = AdMediation::BuildManager();
    // Has to come before the build and before bannerSize() is read for GetAdView below: it
    // replaces a size of None with a real one.
    BannerAds::ChooseSize(builder);

    const auto formats = static_cast<AdTypeFlags>(builder.defaultAllowedFormats());
    // AdsInterop answers which of the allowed formats are on. The answer is masked with the
    // formats again for the builder, so with formats 3 and an answer of 6 the builder gets 2.
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(formats, AdTypeFlags::None);
    const bool denied = AdMediation::settings().userConsent == platform::ads::ConsentStatus::Denied;
    Manager made;
    if (!Initialize([&] {
            // If any call in this chain throws, made is not assigned and stays null.
            made = builder.WithEnabledAdTypes(static_cast<int>(enabled & formats))
                       .WithMediationExtras(kDataProcessingExtra, "LDU")
                       .WithMediationExtras(kAdvertiserTrackingExtra, denied ? "0" : "1")
                       .WithCompletionListener(OnMainThread(s.pendingListeners))
                       .Initialize();
        }))
        return;
    // Stored before the events are hooked and the banner is restored, because
    // CallEnabledAdsChanged, IsAdReady and GetBannerSizeInPX look the manager up in the state.
    s.current = made;
    // The builder was given wrapped copies, and listeners added from now on bypass this list.
    s.pendingListeners.clear();
    // Callbacks from the backend's own thread reach the handlers through the next-frame queue.
    NextFrameCall::CheckAgent();

    // The starting kinds went in through WithEnabledAdTypes; these subscriptions carry the later
    // changes.
    AdsInterop::add_OnEnabledAdsChanged(&CallEnabledAdsChanged);
    AdsInterop::add_OnMuteSoundsChanged(&CallMuteSoundsChanged);
    // The view must be in place before RestoreImpression below, since SetBannerActiveInternal
    // cannot show a banner without one.
    SubscribeBanner(made->GetAdView(BannerAds::bannerSize()));
    SubscribePrimary(*made);
    // The two branches exclude each other: for an audience of children the app-return adverts are
    // not switched on here.
    if (AdMediation::settings().taggedAudience == platform::ads::Audience::Children)
        AdsInterop::set_isChildrenAudience(true);
    else made->SetAppReturnAdsEnabled(true);
    BannerAds::RestoreImpression();
    // The promo manager uses the id at index 1, so the builder must know at least two managers.
    if ((enabled & AdTypeFlags::Interstitial) == AdTypeFlags::Interstitial && builder.managersCount() >= 2)
        CreatePromo(builder);
}

void AdsBackend::SubscribeBanner(std::shared_ptr<platform::ads::AdView> view) {
    view->OnImpression += OnMainThread(&BannerAds::CallbackBannerImpression);
    view->OnFailed += OnMainThread(&BannerAds::CallbackBannerFail);
    // The view is moved away here, so both subscriptions have to come first.
    BannerAds::set_bannerView(std::move(view));
}

// Both impression events share one handler, which tells the kinds apart by the metadata. For
// rewarded adverts, completion and closing arrive as separate events.
void AdsBackend::SubscribePrimary(platform::ads::MediationManager& manager) {
    manager.OnInterstitialAdImpression += OnMainThread(&AdvertEvents::CallbackSaveImpression);
    manager.OnRewardedAdImpression += OnMainThread(&AdvertEvents::CallbackSaveImpression);
    manager.OnInterstitialAdFailedToShow += OnMainThread(&InterstitialAds::BackendInterstitialFail);
    manager.OnInterstitialAdClosed += OnMainThread(&InterstitialAds::BackendInterstitialClosed);
    manager.OnRewardedAdFailedToShow += OnMainThread(&RewardedAds::BackendRewardFail);
    manager.OnRewardedAdCompleted += OnMainThread(&RewardedAds::BackendRewardCompleted);
    manager.OnRewardedAdClosed += OnMainThread(&RewardedAds::BackendRewardClosed);
}

// The promo manager shows interstitials only; its initialisation does not tell the
// listeners again.
void AdsBackend::CreatePromo(platform::ads::ManagerBuilder& builder) {
    Manager made;
    // Works on the builder that made the primary manager, so what must differ is replaced here:
    // the kinds, the id, the extras and the listeners. A failure leaves promo null and the primary
    // manager in use.
    if (!Initialize([&] {
            made = builder.WithEnabledAdTypes(platform::ads::AdFlags::Interstitial)
                       .WithManagerIdAtIndex(1)
                       .ClearMediationExtras()
                       .WithCompletionListener({})
                       .Initialize();
        }))
        return;
    adsBackendState().promo = made;
    // The same two handlers serve both managers, so InterstitialAds hears of a failure or a close
    // whichever of them showed the advert.
    made->OnInterstitialAdFailedToShow += OnMainThread(&InterstitialAds::BackendInterstitialFail);
    made->OnInterstitialAdClosed += OnMainThread(&InterstitialAds::BackendInterstitialClosed);
}

const AdsBackend::Manager& AdsBackend::current() { return adsBackendState().current; }
const AdsBackend::Manager& AdsBackend::promo() { return adsBackendState().promo; }

void AdsBackend::add_onAdManagerInitialized(const InitializationListener& listener) {
    if (!listener) return;
    if (adsBackendState().current) {
        // This hands over the listener alone; the stored managers are not touched.
        AdMediation::NewBuilder().WithCompletionListener({OnMainThread(listener)}).Build();
        return;
    }
    // Kept unwrapped, because remove_onAdManagerInitialized finds it by equality and CreateManager
    // does the wrapping.
    adsBackendState().pendingListeners.push_back(listener);
}

// Takes out the first equal entry, so a listener added twice still waits once. After creation the
// list is empty and the call changes nothing.
void AdsBackend::remove_onAdManagerInitialized(const InitializationListener& listener) {
    auto& pending = adsBackendState().pendingListeners;
    if (const auto it = std::find(pending.begin(), pending.end(), listener); it != pending.end()) pending.erase(it);
}

// Every asked bit must be on: with 5 enabled, asking for 4 gives true and asking for 6 gives
// false.
bool AdsBackend::IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::enabledAds() & types) == types; }

bool AdsBackend::IsAdReady(AdKind kind) {
    // Comes before the manager is looked at, so the answer holds even when none exists.
    if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    if (kind == AdKind::Banner) return BannerAds::IsReady();
    // The next interstitial may load while one is up; offering it then only fails the show.
    if (kind == AdKind::Interstitial && AdsInterop::isFullscreenAdVisible()) return false;
    const Manager& manager = adsBackendState().current;
    // Without a manager, before creation or after a failed one, the answer is false.
    return manager && manager->IsReadyAd(kind);
}

void AdsBackend::ResetLastInterstitialTime() { AdMediation::RestartInterstitialInterval(); }

void AdsBackend::CallEnabledAdsChanged(AdTypeFlags flags) {
    Log("Call Enabled Ads Changed to " + FlagsText(flags));
    // Without a manager the switches are skipped, yet the event below still goes out.
    if (const auto& manager = adsBackendState().current) {
        const auto has = [&](AdTypeFlags kind) { return (flags & kind) == kind; };
        // The flag called Small stands for the Banner kind.
        manager->SetEnableAd(AdKind::Banner, has(AdTypeFlags::Small));
        manager->SetEnableAd(AdKind::Interstitial, has(AdTypeFlags::Interstitial));
        manager->SetEnableAd(AdKind::Rewarded, has(AdTypeFlags::Rewarded));
    }
    // Raised last, so that subscribers find the manager already switched.
    AdvertEvents::OnAdsEnabled().Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsBackend::CallMuteSoundsChanged(bool mute) {
    Log(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    // Written to the mediation settings, so it needs no manager.
    AdMediation::settings().isMutedAdSounds = mute;
}

}  // namespace ZUV::ADS
