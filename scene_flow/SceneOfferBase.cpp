/*
 * Decides whether an offer's scene may interrupt a scene change and redirects that change when it
 * may. TryShow rules out unsuitable scenes and showings that come too soon, takes the reply from
 * OnShow and only then writes the offer's scene into the loader as the new target. OnComplete
 * restarts the interval and hands control back, so that the interrupted change can go on.
 */
#include "scene_flow/SceneOfferBase.hpp"

#include "engine/Application.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "scene_flow/SceneOfferExtension.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

std::string SceneOfferBase::target_scene() const { return SceneLoaderBase::GetTargetSceneName(); }

bool SceneOfferBase::IsEmpty() {
    if (IsInvalidScenesList(ScenesList())) return true;
    return IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
    return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::IsInvalidScenesList(const SceneNames* scenes_list) { return !scenes_list || scenes_list->empty(); }

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
        if (engine::SceneManager::GetSceneNameByBuildIndex(i) == scene_name) return true;
    return false;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return false;
    const SceneNames* scenes = ScenesList();
    return scenes && scenes->contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // The initial lowest float lets the first showing pass. After a completion at 100 s with the
    // default interval of 65 s, the next one passes only later than 165 s.
    return engine::Time::time() > last_show_time + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string own = OfferScene();
    if (target_scene == own) {
        Error("You can't call transition to " + own + "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    if (current_scene == own || (!allowOnSameScene && current_scene == target_scene)) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene)) return OfferReply::Skipped;
    const OfferReply reply = OnShow(current_scene);
    if (reply == OfferReply::Skipped) return reply;
    // Needs a change in progress. A skipped reply returns before this, so the original target
    // stays untouched.
    SceneLoaderBase::SetTargetScene(own);
    return reply;
}

void SceneOfferBase::OnComplete() {
    // Stamped at the end of the showing, so time spent in the offer scene does not use up the
    // interval, and before CompleteOffer, which may start a change that asks the offers again.
    last_show_time = engine::Time::time();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

}  // namespace ZUV::SceneManagement
