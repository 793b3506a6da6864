/*
 * Activates scene banners by size, remembers the last one shown so it can be restored, and tells
 * handlers about visibility. The current holder and the handler list are shared through the engine
 * context, and the mutex guards only the list. Blockers hold back TryShowLast alone; the Show
 * calls do not consult them.
 */
#include "game/SmallBannerHolder.hpp"

#include <algorithm>
#include <mutex>

#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"

namespace Game {
namespace {

struct Shared {
    engine::Ref<SmallBannerHolder> instance;
    std::mutex lock;  // adding and removing handlers is atomic
    std::vector<SmallBannerHolder::VisibilityHandler> handlers;
};

Shared& shared() { return engine::Context::Of<Shared>(); }

}  // namespace

SmallBannerHolder* SmallBannerHolder::Instance() { return shared().instance.get(); }

void SmallBannerHolder::add_OnBannerVisibilityChanged(const VisibilityHandler& handler) {
    if (!handler) return;
    std::lock_guard guard(shared().lock);
    shared().handlers.push_back(handler);
}

void SmallBannerHolder::remove_OnBannerVisibilityChanged(const VisibilityHandler& handler) {
    std::lock_guard guard(shared().lock);
    auto& handlers = shared().handlers;
    if (const auto it = std::find(handlers.rbegin(), handlers.rend(), handler); it != handlers.rend())
        handlers.erase(std::next(it).base());
}

// Handlers run on a copy, outside the lock, so one may add or remove handlers without deadlocking
// on the non-recursive mutex.
void SmallBannerHolder::Raise(bool visible) {
    std::vector<VisibilityHandler> handlers;
    {
        std::lock_guard guard(shared().lock);
        handlers = shared().handlers;
    }
    for (const auto& handler : handlers) handler(visible);
}

void SmallBannerHolder::Awake() {
    shared().instance = this;
    // The first banner already active in the list counts as the last shown, so TryShowLast can
    // restore it.
    const auto active = std::find_if(banners.begin(), banners.end(), [](const auto& banner) {
        return banner && banner->gameObject().activeInHierarchy();
    });
    _lastShownBanner = active != banners.end() ? *active : nullptr;
}

void SmallBannerHolder::Start() {
    // Also forgets the banner Awake recorded, leaving TryShowLast nothing to restore until a Show
    // call.
    if (_disableOnStart) HideAllAndNullLast();
}

void SmallBannerHolder::OnDestroy() {
    // Only the current holder clears the reference; a newer one that took over in Awake is kept.
    if (shared().instance == this) shared().instance = nullptr;
}

void SmallBannerHolder::ShowBanner() { Show(BannerSize::SmartBanner); }
void SmallBannerHolder::Show(BannerSize adSize) { Select(adSize, nullptr); }
void SmallBannerHolder::Show(BannerSize adSize, BannerPosition adPosition) { Select(adSize, &adPosition); }

// Each banner of the requested size is shown: with two matches, Raise(true) runs twice and the
// later one is remembered. A null adPosition keeps the positions already set.
void SmallBannerHolder::Select(BannerSize adSize, const BannerPosition* adPosition) {
    for (const auto& ref : banners) {
        SceneBannerHolder* banner = ref.get();
        if (!banner) continue;
        if (banner->BannerSize != adSize) {
            banner->gameObject().SetActive(false);
            continue;
        }
        if (adPosition) {
            banner->BannerPosition = *adPosition;
            if (auto* scene = banner->SceneBanner.get()) scene->position = *adPosition;
        }
        banner->gameObject().SetActive(true);
        _lastShownBanner = banner;
        Raise(true);
    }
}

void SmallBannerHolder::TryShowLast() {
    // Emptied references are dropped first, so a blocker that is gone cannot hold banners back.
    std::erase_if(_goShowBlockers, [](const auto& blocker) { return !blocker; });
    if (!_goShowBlockers.empty()) return;
    SceneBannerHolder* last = _lastShownBanner.get();
    if (!last) {
        engine::Log::Info("<color=red>ВНИМАНИЕ! _lastShownBanner NULL</color>");
        return;
    }
    last->gameObject().SetActive(true);
    Raise(true);
}

void SmallBannerHolder::HideAll() {
    for (const auto& ref : banners)
        if (SceneBannerHolder* banner = ref.get()) banner->gameObject().SetActive(false);
}

// Keeps _lastShownBanner, so TryShowLast can bring it back.
void SmallBannerHolder::HideAllAndDontNullLast() {
    HideAll();
    Raise(false);
}

void SmallBannerHolder::HideAllAndNullLast() {
    if (_debugLog) engine::Log::Info("<color=red>HideAllAndNullLast</color>");
    HideAll();
    _lastShownBanner = nullptr;
    Raise(false);
}

// Blockers are not counted: adding one object twice stores it once, and a single RemoveBlocker
// lifts it.
void SmallBannerHolder::AddBlocker(engine::SceneObject* _go) {
    if (_go && std::find(_goShowBlockers.begin(), _goShowBlockers.end(), _go) == _goShowBlockers.end())
        _goShowBlockers.push_back(_go);
}

void SmallBannerHolder::RemoveBlocker(engine::SceneObject* _go) {
    std::erase_if(_goShowBlockers, [_go](const auto& blocker) { return !blocker || blocker == _go; });
}

}  // namespace Game
