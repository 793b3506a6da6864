/*
 * Ends an offer by one of two routes: a change still in progress receives it through its own
 * CompleteOffer, otherwise a new change with the settings' duration leads to the suspended scene.
 */
#include "scene_flow/SceneOfferExtension.hpp"

#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "scene_flow/TransitionHandler.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    if (const auto handler = SceneLoaderBase::GetTransitionHandler()) {
        handler->CompleteOffer(offer);
        return;
    }
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    Log("Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended, -1);
}

}  // namespace ZUV::SceneManagement
