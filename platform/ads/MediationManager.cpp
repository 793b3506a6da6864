/*
 * Simulates a mediation manager: its initialisation, the loads and shows of full-screen adverts,
 * and the banner views it owns. Pump is the clock: it completes the initialisation, advances the
 * loads and then runs the actions that Later has put in pending_. ShowAd and FailToShow schedule
 * such actions rather than raising events themselves, so their callers return before a handler is
 * told. A successful show ends in Finish, which releases the on-screen flag shared by all
 * managers.
 */
#include "platform/ads/MediationManager.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/AdView.hpp"

namespace platform::ads {
namespace {

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

bool IsFullscreen(AdKind kind) { return kind == AdKind::Interstitial || kind == AdKind::Rewarded; }

}  // namespace

MediationManager::MediationManager(std::string id, int enabledFormats) : id_(std::move(id)) {
    // Each format bit enables one kind: 5 (1 + 4) enables banners and rewarded adverts and leaves
    // interstitials disabled.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        units_[kind].enabled = (enabledFormats & AdFlags::Of(kind)) != 0;
}

MediationManager::~MediationManager() = default;

// A banner counts as ready when a view of any size is loaded, even a hidden one. Interstitials
// must also wait out the interval, which AdMediation keeps for all managers. AppOpen has no unit
// here and is not ready.
bool MediationManager::IsReadyAd(AdKind kind) const {
    if (!initialized_) return false;
    if (kind == AdKind::Banner)
        return std::any_of(views_.begin(), views_.end(), [](const auto& view) { return view->isReady(); });
    const auto unit = units_.find(kind);
    if (unit == units_.end() || !unit->second.enabled || !unit->second.loaded) return false;
    return kind != AdKind::Interstitial || AdMediation::IsInterstitialIntervalPassed();
}

// Shows a loaded full-screen advert, or reports the first check that fails. A show refused by
// these checks uses up neither the loaded advert nor a queued outcome.
void MediationManager::ShowAd(AdKind kind) {
    if (!IsFullscreen(kind)) return;
    Unit& unit = units_[kind];
    if (!initialized_ || !unit.enabled || !unit.loaded) return FailToShow(kind, "Ad are not ready");
    if (kind == AdKind::Interstitial && !AdMediation::IsInterstitialIntervalPassed())
        return FailToShow(kind, "Interval not yet passed");
    if (AdMediation::IsShowing()) return FailToShow(kind, "Ad already displayed");

    KindBehaviour& behaviour = AdMediation::behaviour(kind);
    AdOutcome outcome = kind == AdKind::Rewarded ? AdOutcome::Completed : AdOutcome::Closed;
    if (!behaviour.next.empty()) {
        outcome = behaviour.next.front();
        behaviour.next.pop_front();
    }
    // Cleared before the outcome is looked at, so a show that ends in Failed also consumes the
    // advert and PumpLoad has to load another.
    unit.loaded = false;
    if (outcome == AdOutcome::Failed) return FailToShow(kind, "Internal error");
    AdMediation::set_showing(true);
    onScreen_ = kind;
    const AdMetaData meta{kind, behaviour.network, behaviour.creative};
    // Capturing a plain this is enough, as the action is stored in this manager's own pending_ and
    // run by its Pump.
    Later(Now(), [this, kind, meta] {
        AdMediation::Raise(shared_from_this(), [kind, meta](MediationManager& self) {
            (kind == AdKind::Interstitial ? self.OnInterstitialAdImpression : self.OnRewardedAdImpression).Invoke(meta);
        });
    });
    // With showSeconds = 3, a show started at 10 finishes in the first Pump whose time is 13 or
    // later.
    Later(Now() + behaviour.showSeconds, [this, kind, outcome] { Finish(kind, outcome); });
}

void MediationManager::FailToShow(AdKind kind, const std::string& error) {
    Later(Now(), [this, kind, error] {
        AdMediation::Raise(shared_from_this(), [kind, error](MediationManager& self) {
            (kind == AdKind::Interstitial ? self.OnInterstitialAdFailedToShow : self.OnRewardedAdFailedToShow)
                .Invoke(error);
        });
    });
}

// Ends a show. The on-screen state is cleared before the events are raised, so a handler that asks
// for another advert is not refused because of this one. The interstitial interval counts from the
// close, not from the start of the show; rewarded adverts leave it alone. For them Completed is
// told before Closed, within one callback.
void MediationManager::Finish(AdKind kind, AdOutcome outcome) {
    AdMediation::set_showing(false);
    onScreen_.reset();
    if (kind == AdKind::Interstitial) {
        AdMediation::RestartInterstitialInterval();
        return AdMediation::Raise(shared_from_this(),
                                  [](MediationManager& self) { self.OnInterstitialAdClosed.Invoke(); });
    }
    AdMediation::Raise(shared_from_this(), [outcome](MediationManager& self) {
        if (outcome == AdOutcome::Completed) self.OnRewardedAdCompleted.Invoke();
        self.OnRewardedAdClosed.Invoke();
    });
}

void MediationManager::Tell(const std::vector<InitializationListener>& listeners) {
    // Each listener gets its own callback with a copy of config_, so it does not depend on the
    // member when it runs later.
    for (const auto& listener : listeners)
        AdMediation::Raise([listener, config = config_] { listener(config); });
}

// Keeps one view per size: asking again for a size returns the same view, with the position and
// visibility it already has.
std::shared_ptr<AdView> MediationManager::GetAdView(BannerSize size) {
    for (const auto& view : views_)
        if (view->size() == size) return view;
    return views_.emplace_back(std::make_shared<AdView>(size));
}

void MediationManager::SetEnableAd(AdKind kind, bool enabled) {
    if (!IsFullscreen(kind) && kind != AdKind::Banner) return;
    Unit& unit = units_[kind];
    unit.enabled = enabled;
    if (enabled) return;
    // Dropping the load and its timer makes a later enable start a full load again. Banner views
    // do the same for themselves in their next Pump.
    unit.loaded = false;
    unit.loadAt = -1;
}

bool MediationManager::IsEnabledAd(AdKind kind) const {
    const auto unit = units_.find(kind);
    return unit != units_.end() && unit->second.enabled;
}

void MediationManager::AddListeners(const std::vector<InitializationListener>& listeners) {
    if (!initialized_) {
        listeners_.insert(listeners_.end(), listeners.begin(), listeners.end());
        return;
    }
    // Already initialised: told on the next frame, as the SDK tells every completion.
    Later(Now(), [this, listeners] { Tell(listeners); });
}

void MediationManager::Later(double at, std::function<void()> action) { pending_.push_back({at, std::move(action)}); }

// Advances the manager to now. Until the initialisation is due nothing loads and scheduled actions
// stay queued, so the failure of a show attempted too early is reported after the initialisation.
void MediationManager::Pump(double now) {
    // Held: a handler may drop the last other reference to this manager.
    const auto self = shared_from_this();
    if (!initialized_ && now >= initAt_) {
        initialized_ = true;
        config_ = AdMediation::CompleteInitialization();
        // Emptying listeners_ here means each one is told once; config_ is set first because Tell
        // copies it.
        Tell(std::exchange(listeners_, {}));
    }
    if (!initialized_) return;
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) PumpLoad(kind, units_[kind], now);
    // Iterates over a copy, since a handler run directly by Raise may call GetAdView and grow
    // views_.
    for (const auto& view : std::vector(views_)) view->Pump(units_[AdKind::Banner].enabled, now);
    // In the order scheduled; actions may schedule more, which wait for their own time.
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].at > now) {
            ++i;
            continue;
        }
        // Moved out and erased before it runs, because the action may add to pending_ and move its
        // elements. The scan then restarts: with times 12, 9, 10 and now = 10, it skips 12, runs
        // 9, skips 12 again, runs 10 and leaves 12 queued.
        const auto action = std::move(pending_[i].action);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        action();
        i = 0;
    }
}

// Advances one kind's load. The first call sets the due time, a later one settles it: with
// loadSeconds = 2, a load begun at 10 is due at 12, and if it is unfilled in a Pump at 12.1 the
// retry is due at 14.1. Every unfilled attempt raises a NoFill event.
void MediationManager::PumpLoad(AdKind kind, Unit& unit, double now) {
    if (!unit.enabled || unit.loaded) return;
    const KindBehaviour& behaviour = AdMediation::behaviour(kind);
    if (unit.loadAt < 0) {
        unit.loadAt = now + behaviour.loadSeconds;
        return;
    }
    if (now < unit.loadAt) return;
    unit.loaded = behaviour.fills;
    unit.loadAt = behaviour.fills ? -1 : now + behaviour.loadSeconds;
    const bool interstitial = kind == AdKind::Interstitial;
    if (unit.loaded)
        return AdMediation::Raise(shared_from_this(), [interstitial](MediationManager& self) {
            (interstitial ? self.OnInterstitialAdLoaded : self.OnRewardedAdLoaded).Invoke();
        });
    AdMediation::Raise(shared_from_this(), [interstitial](MediationManager& self) {
        (interstitial ? self.OnInterstitialAdFailedToLoad : self.OnRewardedAdFailedToLoad).Invoke(AdError::NoFill);
    });
}

void MediationManager::TryOpenDebugger() {
    ++debuggerOpened_;
    engine::Log::Info("AdMediation debugger opened for manager " + id_);
}

// Returns whether the name was known; an unknown one does nothing.
bool MediationManager::InvokeByName(std::string_view name) {
    if (name != "TryOpenDebugger") return false;
    TryOpenDebugger();
    return true;
}

}  // namespace platform::ads
