/*
 * Starts real and simulated scene changes and keeps the handler of the one in progress. A starter
 * settles the fade, builds a handler and gives it to ApplyTransition, which stores it only when
 * the slot is free; CompleteTransition frees the slot, and until then further requests are
 * refused. The fade comes first because, where offers take part, settling it also picks the advert
 * offer that the later check looks for. The target scene name is read from and written to the
 * stored handler.
 */
#include "scene_flow/SceneTransitions.hpp"

#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/TypeName.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "scene_flow/SceneOffers.hpp"
#include "scene_flow/SimulationTransitionHandler.hpp"
#include "scene_flow/SimulationTransitionOffersHandler.hpp"
#include "scene_flow/TransitionHandlerMain.hpp"
#include "scene_flow/TransitionViaEmpty.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

struct SceneTransitionsState {
    // Null when no change is in progress; IsLoadingLevel tests nothing else.
    std::shared_ptr<TransitionHandler> transition_handler;
};

SceneTransitionsState& sceneTransitionsState() { return engine::Context::Of<SceneTransitionsState>(); }

std::string Describe(const TransitionHandler& handler) {
    return engine::ShortTypeName(typeid(handler)) + ": " + handler.target_scene;
}

}  // namespace

std::shared_ptr<TransitionHandler> SceneTransitions::SwitchToScene(const std::string& target_scene,
                                                                   float fade_duration) {
    // More than a getter: through ChooseAdvertOffer it also stores the priority that
    // CheckAllOffers compares advert offers with, so it has to run afresh for each change.
    const FadeType fade = GetFadeType();
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, fade));
}

std::shared_ptr<TransitionHandler> SceneTransitions::SwitchViaEmpty(const std::string& target_scene) {
    const FadeType fade = GetFadeType();
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, fade));
}

std::shared_ptr<TransitionHandler> SceneTransitions::SimulateTransition(const engine::Action& on_screen_obscured,
                                                                        const engine::Action& show_ads,
                                                                        float override_duration) {
    // The advert shown here is the caller's, not an offer's: the offers are not asked for the fade.
    const bool fill = show_ads && ADS::AdsInterop::isChildrenAudience();
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
        on_screen_obscured, show_ads, override_duration, fill ? FadeType::FillAmount : FadeType::Standard));
}

std::shared_ptr<TransitionHandler> SceneTransitions::SimulateTransition(const std::string& name,
                                                                        const engine::Action& on_screen_obscured,
                                                                        float override_duration) {
    // Unlike in the overload above, the offers are asked for the fade, since this handler runs
    // CheckAllOffers once the screen is covered.
    const FadeType fade = GetFadeType();
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, on_screen_obscured, override_duration, fade));
}

std::shared_ptr<TransitionHandler> SceneTransitions::ApplyTransition(
    const std::shared_ptr<TransitionHandler>& handler) {
    SceneTransitionsState& s = sceneTransitionsState();
    if (s.transition_handler) {
        Error("There is still a transition to the scene, so the next transition is impossible!");
        // The caller gets the handler already running, not the one it passed in, which is not
        // stored.
        return s.transition_handler;
    }
    // A null or invalid handler leaves the slot empty, so the answer is then null and callers must
    // expect that.
    if (handler && handler->IsValid()) {
        s.transition_handler = handler;
        Log("Apply " + Describe(*handler));
    }
    return s.transition_handler;
}

void SceneTransitions::SwithToFirstScene() { SwitchToScene(first_scene(), -1); }

std::shared_ptr<TransitionHandler> SceneTransitions::GetTransitionHandler() { return sceneTransitionsState().transition_handler; }

bool SceneTransitions::IsLoadingLevel() { return sceneTransitionsState().transition_handler != nullptr; }

void SceneTransitions::CompleteTransition() {
    SceneTransitionsState& s = sceneTransitionsState();
    if (!s.transition_handler) return;
    // Logged before the slot is cleared, because the message reads the handler's target.
    Log("Complete " + Describe(*s.transition_handler));
    // This frees the slot for the next change. It may also drop the last reference, so code that
    // still needs the handler must hold its own pointer.
    s.transition_handler = nullptr;
}

FadeType SceneTransitions::GetFadeType() {
    // A chosen advert of priority -2 gives `FillAmount`; 0, the answer for no choice or a general
    // audience, gives `Standard`.
    return SceneOffers::ChooseAdvertOffer(GetCurrentSceneName()) < 0 ? FadeType::FillAmount : FadeType::Standard;
}

std::string SceneTransitions::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name(); }

bool SceneTransitions::IsSceneActive(const std::string& scene_name) {
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    if (engine::detail::EqualsIgnoreCase(active.name(), scene_name)) return true;
    // The scene with build index 0 also answers to `none_scene`, whatever its real name is.
    return active.buildIndex() == 0 && engine::detail::EqualsIgnoreCase(scene_name, SceneLoaderBase::none_scene);
}

std::string SceneTransitions::GetTargetSceneName() {
    const auto& handler = sceneTransitionsState().transition_handler;
    // After a redirect this is the offer's scene rather than the one first asked for; with no
    // change in progress it is the active scene.
    return handler ? handler->target_scene : GetCurrentSceneName();
}

void SceneTransitions::SetTargetScene(const std::string& scene) {
    const auto& handler = sceneTransitionsState().transition_handler;
    if (!handler) {
        Error("You can set the target scene only when switching the scene transition.");
        return;
    }
    // Overwrites the name in the running handler and keeps no copy of the old one; during an offer
    // check, CheckAllOffers saves it as the suspended scene.
    handler->target_scene = scene;
}

std::string SceneTransitions::first_scene() { return ZUVSettings::settings().first_scene_name; }
float SceneTransitions::transition_duration() { return ZUVSettings::settings().transition_duration; }

void SceneTransitions::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // A start in any other scene stays there. The switch is handed to a coroutine, so it does not
    // happen inside this call.
    if (GetCurrentSceneName() == SceneLoaderBase::zero_scene)
        CoroutineHandler::Start(engine::WaitForEndOfFrame{}, &SwithToFirstScene, false, false);
}

}  // namespace ZUV::SceneManagement
