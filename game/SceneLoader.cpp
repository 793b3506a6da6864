/*
 * Translates between Scenes values and scene names, leaving the actual changes to SceneLoaderBase,
 * and turns the engine's active-scene changes into (from, to) reports. All subscribers share one
 * engine subscription, attached with the first handler and detached with the last. The handlers
 * and the last reported scene name live in a State obtained from the engine context.
 */
#include "game/SceneLoader.hpp"

#include <algorithm>
#include <utility>

#include "ads/AdsManager.hpp"
#include "engine/Context.hpp"
#include "foundation/utils/Utils.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace Game {

using ZUV::ADS::AdKind;
using ZUV::ADS::AdsManager;
using ZUV::SceneManagement::SceneLoaderBase;

std::shared_ptr<SceneLoader::TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration);
}

std::shared_ptr<SceneLoader::TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                                           engine::LoadSceneMode scene_load_mode) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration, scene_load_mode);
}

std::shared_ptr<SceneLoader::TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene,
                                                                           ZUV::TransitionMethod transition_type,
                                                                           float fade_duration,
                                                                           engine::LoadSceneMode scene_load_mode) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), transition_type, fade_duration, scene_load_mode);
}

// Scenes missing from the table collapse to None, so a change between two such scenes is reported
// as (None, None).
Scenes SceneLoader::ToScenes(const std::string& name) { return FindScene(name, true).value_or(Scenes::None); }

Scenes SceneLoader::GetCurrentScene() { return ToScenes(SceneLoaderBase::GetCurrentSceneName()); }

SceneLoader::State& SceneLoader::state() {
    return engine::Context::Of<State>();
}

void SceneLoader::add_OnSceneLoaded(const OnSceneLoadedDelegate& handler) {
    if (!handler) return;
    auto& handlers = state().onSceneLoaded;
    // The name is noted before subscribing so that the first report has a correct `from`; it goes
    // stale while nobody listens, hence the refresh each time the list stops being empty.
    if (handlers.empty()) {
        state().activeScene = SceneLoaderBase::GetCurrentSceneName();
        engine::SceneManager::add_activeSceneChanged(&SceneLoadedReady);
    }
    handlers.push_back(handler);
}

void SceneLoader::remove_OnSceneLoaded(const OnSceneLoadedDelegate& handler) {
    auto& handlers = state().onSceneLoaded;
    // Like a multicast delegate: the last subscription of that handler goes.
    const auto it = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (it == handlers.rend()) return;
    // next(it).base() is the forward iterator to the element `it` refers to: in [A, B, A],
    // removing A finds index 2 and leaves [A, B].
    handlers.erase(std::next(it).base());
    if (handlers.empty()) engine::SceneManager::remove_activeSceneChanged(&SceneLoadedReady);
}

void SceneLoader::SceneLoadedReady(engine::Scene, engine::Scene next) {
    // A single load passes through "no active scene" once the scene left is gone: that is one
    // change, from the scene last reported to the one loaded.
    if (!next.IsValid()) return;
    State& s = state();
    // The new name is stored before handlers run. Going from A to B, the step to an invalid scene
    // is dropped and the next one reports (A, B).
    const Scenes from = ToScenes(std::exchange(s.activeScene, next.name()));
    const Scenes to = ToScenes(s.activeScene);
    // A copy: handlers may unsubscribe while being told. A failing handler must not break the
    // engine's scene activation.
    for (const auto& handler : std::vector(s.onSceneLoaded)) {
        // Because of the copy, a handler removed during this round is still called, and one added
        // waits for the next change.
        try {
            handler(from, to);
        } catch (...) {
            ZUV::Utils::LogCurrentException("OnSceneLoaded");
        }
    }
}

std::shared_ptr<SceneLoader::TransitionHandler> SceneLoader::SimulateTransition(
    const engine::Action& on_screen_obscured, bool show_ads, float override_duration) {
    // Readiness is checked now, not when the screen is covered; otherwise an empty action is
    // passed.
    const engine::Action advert =
        show_ads && AdsManager::IsAdReady(AdKind::Interstitial) ? &AdsManager::ShowInterstitial : engine::Action();
    return SceneLoaderBase::SimulateTransition(on_screen_obscured, advert, override_duration);
}

// The position is applied in every case; an empty `visible` leaves the banner shown or hidden as
// it was.
void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, platform::ads::BannerPosition pos) {
    AdsManager::SetBannerPosition(pos);
    if (!visible) return;
    if (*visible) AdsManager::ShowSmallBanner();
    else AdsManager::HideSmallBanner();
}

}  // namespace Game
