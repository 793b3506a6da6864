/*
 * Offers one class-level entry point for scene changes and passes each call on to the class that
 * does the work: SceneTransitions for the changes, SceneTransitionEvents for notifications,
 * SceneLoadables for awaited work and SceneOffers for offers. No state is kept here. The obsolete
 * overloads at the end translate older argument lists into the standard change and come back
 * through the same entry point.
 */
#include "scene_flow/SceneLoaderBase.hpp"

#include "foundation/settings/ZUVSettings.hpp"
#include "scene_flow/SceneLoadables.hpp"
#include "scene_flow/SceneOffers.hpp"
#include "scene_flow/SceneTransitionEvents.hpp"
#include "scene_flow/SceneTransitions.hpp"

namespace ZUV::SceneManagement {

// Scene changes.

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                                  float fade_duration) {
    // A negative duration is passed on as it is; it is not replaced by the settings' value at this
    // level.
    return SceneTransitions::SwitchToScene(target_scene, fade_duration);
}
std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return SceneTransitions::SwitchViaEmpty(target_scene);
}
std::shared_ptr<TransitionHandler> SceneLoaderBase::SimulateTransition(const engine::Action& on_screen_obscured,
                                                                       const engine::Action& show_ads,
                                                                       float override_duration) {
    // The two overloads are told apart by their first argument: an action here, a name in the one
    // below.
    return SceneTransitions::SimulateTransition(on_screen_obscured, show_ads, override_duration);
}
std::shared_ptr<TransitionHandler> SceneLoaderBase::SimulateTransition(const std::string& name,
                                                                       const engine::Action& on_screen_obscured,
                                                                       float override_duration) {
    return SceneTransitions::SimulateTransition(name, on_screen_obscured, override_duration);
}
std::shared_ptr<TransitionHandler> SceneLoaderBase::ApplyTransition(const std::shared_ptr<TransitionHandler>& handler) {
    // The answer can be a different handler from the one passed in, because a change already in
    // progress is not replaced.
    return SceneTransitions::ApplyTransition(handler);
}
void SceneLoaderBase::SwithToFirstScene() { SceneTransitions::SwithToFirstScene(); }
std::shared_ptr<TransitionHandler> SceneLoaderBase::GetTransitionHandler() {
    return SceneTransitions::GetTransitionHandler();
}
bool SceneLoaderBase::IsLoadingLevel() { return SceneTransitions::IsLoadingLevel(); }
// Until the handler calls this, its change counts as in progress and holds back further ones.
void SceneLoaderBase::CompleteTransition() { SceneTransitions::CompleteTransition(); }
FadeType SceneLoaderBase::GetFadeType() { return SceneTransitions::GetFadeType(); }
void SceneLoaderBase::StaticAwake() { SceneTransitions::StaticAwake(); }

// Scene names.

std::string SceneLoaderBase::GetCurrentSceneName() { return SceneTransitions::GetCurrentSceneName(); }
bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
    return SceneTransitions::IsSceneActive(scene_name);
}
std::string SceneLoaderBase::GetTargetSceneName() { return SceneTransitions::GetTargetSceneName(); }
void SceneLoaderBase::SetTargetScene(const std::string& scene) { SceneTransitions::SetTargetScene(scene); }
// The suspended and previous names come from SceneOffers, unlike the other names in this group,
// because they depend on which scenes belong to offers.
std::string SceneLoaderBase::GetSuspendedSceneName() { return SceneOffers::GetSuspendedSceneName(); }
std::string SceneLoaderBase::GetPreviousSceneName() { return SceneOffers::GetPreviousSceneName(); }
// Also the fallback of SceneChangeHandler when the load of its target does not start.
std::string SceneLoaderBase::first_scene() { return SceneTransitions::first_scene(); }
float SceneLoaderBase::transition_duration() { return SceneTransitions::transition_duration(); }

// Events.

void SceneLoaderBase::add_OnScreenObscured(const engine::Action& handler) {
    SceneTransitionEvents::add_OnScreenObscured(handler);
}
void SceneLoaderBase::remove_OnScreenObscured(const engine::Action& handler) {
    SceneTransitionEvents::remove_OnScreenObscured(handler);
}
void SceneLoaderBase::ScreenObscured() { SceneTransitionEvents::ScreenObscured(); }
void SceneLoaderBase::add_OnLoadProgressChange(const ProgressHandler& handler) {
    SceneTransitionEvents::add_OnLoadProgressChange(handler);
}
void SceneLoaderBase::remove_OnLoadProgressChange(const ProgressHandler& handler) {
    SceneTransitionEvents::remove_OnLoadProgressChange(handler);
}
// The value is passed on unchanged. SceneChangeHandler::LoadTarget limits its own reports to 1
// before calling this; other callers must keep to the range 0..1 themselves.
void SceneLoaderBase::ChangeLoadProgress(float percent) { SceneTransitionEvents::ChangeLoadProgress(percent); }
void SceneLoaderBase::add_OnSimulatedScreen(const ScreenHandler& handler) {
    SceneTransitionEvents::add_OnSimulatedScreen(handler);
}
void SceneLoaderBase::remove_OnSimulatedScreen(const ScreenHandler& handler) {
    SceneTransitionEvents::remove_OnSimulatedScreen(handler);
}
void SceneLoaderBase::SimulatedScreenShown(const std::string& screen) {
    SceneTransitionEvents::SimulatedScreenShown(screen);
}

// Loadables.

void SceneLoaderBase::AddLoadable(const std::shared_ptr<ILoadable>& loadable) { SceneLoadables::AddLoadable(loadable); }
void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
    // This form does nothing for a null loadable or one that is done, while the identifier form
    // below also disposes and removes finished entries.
    SceneLoadables::RemoveLoadable(loadable);
}
void SceneLoaderBase::RemoveLoadable(const std::string& identifier) { SceneLoadables::RemoveLoadable(identifier); }
// Takes a plain function pointer, so the FindLoadable template can pass its IsA check while the
// search stays out of the header. A lambda with captures does not convert to it.
std::shared_ptr<ILoadable> SceneLoaderBase::FindLoadableWhere(bool (*matches)(const ILoadable&)) {
    return SceneLoadables::FindLoadableWhere(matches);
}
// More than a query: when nothing is pending, the call also empties the list, so finished
// loadables can no longer be found afterwards.
bool SceneLoaderBase::IsResourcesAreWaiting() { return SceneLoadables::IsResourcesAreWaiting(); }
std::shared_ptr<engine::IEnumerator> SceneLoaderBase::LoadResourcesAction() {
    // The result may be null, so a caller that runs the routine itself must check it first. The
    // check for pending work is made at the time of the call.
    return SceneLoadables::LoadResourcesAction();
}

// Offers.

const SceneLoaderBase::Offers& SceneLoaderBase::OffersList() { return SceneOffers::OffersList(); }
void SceneLoaderBase::AddOffer(const std::shared_ptr<ISceneOffer>& offer) { SceneOffers::AddOffer(offer); }
void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) { SceneOffers::RemoveOffer(offer); }
// RemoveOffers passes a dynamic_cast check as `matches`, so offers of classes derived from the
// requested type are removed as well.
void SceneLoaderBase::RemoveOffersWhere(bool (*matches)(const ISceneOffer&)) {
    SceneOffers::RemoveOffersWhere(matches);
}
std::shared_ptr<ISceneOffer> SceneLoaderBase::FindOfferWhere(bool (*matches)(const ISceneOffer&)) {
    // FindOffer casts the result back to the requested type; a null result stays null through that
    // cast.
    return SceneOffers::FindOfferWhere(matches);
}
void SceneLoaderBase::InitializeSceneOffers() { SceneOffers::InitializeSceneOffers(); }
int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    return SceneOffers::GetOfferToShow(current_scene, target_scene);
}
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    // The parameters are already the call's own copies, so moving them hands those on without
    // tying the check to the handler's target_scene, which an offer may change meanwhile.
    return SceneOffers::CheckAllOffers(std::move(current_scene), std::move(target_scene));
}
bool SceneLoaderBase::SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y) {
    return SceneOffers::SortByPriority(x, y);
}
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    return SceneOffers::TrySetPreviousSceneName(scene);
}

}  // namespace ZUV::SceneManagement

namespace ZUV::Compatibility {

using SceneManagement::SceneLoaderBase;

// The load mode is unnamed and has no effect: whatever mode is given, the call becomes a standard
// change with the same target and duration.
std::shared_ptr<SceneManagement::TransitionHandler> SceneLoaderBaseObsolete::SwitchToScene(
    const std::string& target_scene, float fade_duration, engine::LoadSceneMode) {
    return SceneLoaderBase::SwitchToScene(target_scene, fade_duration);
}

std::shared_ptr<SceneManagement::TransitionHandler> SceneLoaderBaseObsolete::SwitchToScene(
    const std::string& target_scene, TransitionMethod transition_type, float fade_duration, engine::LoadSceneMode) {
    // Resolved before the None check below, so that None chosen in the settings also leads to a
    // change without a fade time.
    if (transition_type == TransitionMethod::Default) transition_type = ZUVSettings::settings().transition_method;
    // Only None makes a difference here. It gives 0, which is not negative and so does not select
    // the settings' duration. With another method, 0.5 stays 0.5 and -1 stays -1, which does
    // select it.
    return SceneLoaderBase::SwitchToScene(target_scene,
                                          transition_type == TransitionMethod::None ? 0.0f : fade_duration);
}

// Kept under its older name; the answer is that of GetCurrentSceneName, so both report the same
// active scene.
std::string SceneLoaderBaseObsolete::GetStringCurrentScene() { return SceneLoaderBase::GetCurrentSceneName(); }

}  // namespace ZUV::Compatibility
