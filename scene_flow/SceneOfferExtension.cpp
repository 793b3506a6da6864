#include "scene_flow/SceneOfferExtension.hpp"

#include "devmenu/ZUVDebugExtensions.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/TransitionHandler.hpp"

namespace ZUV::SceneManagement {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    if (const auto handler = SceneLoaderBase::GetTransitionHandler()) {
        handler->CompleteOffer(offer);
        return;
    }
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    Utility::ZUVDebugExtensions::Log(Utility::ZUVDebug::SceneLoader, "Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended, -1);
}

}  // namespace ZUV::SceneManagement
