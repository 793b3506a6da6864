/*
 * Starts a routine that sleeps, then activates the scene banner's object, provided the banner
 * still exists by then.
 */
#include "game/BannerDelayActivator.hpp"

#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"

namespace Game {
namespace {

// The one-second wait every activator shares.
const engine::WaitForSeconds kDelay{1};

// The Ref is taken by value, so the routine keeps its own copy across the wait.
engine::Coroutine Activate(engine::Ref<platform::ads::SceneBanner> banner) {
    co_yield kDelay;
    if (auto* live = banner.get()) live->gameObject().SetActive(true);
}

}  // namespace

void BannerDelayActivator::DelayBannerActivation() { StartRoutine(Activate(banner).Share()); }

}  // namespace Game
