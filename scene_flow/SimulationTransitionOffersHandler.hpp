#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.hpp"
#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/CoveredPauseHandler.hpp"

namespace ZUV::SceneManagement {

/// A named covered pause in which the scene offers are asked as if the player left a screen
/// of that name. An offer scene it shows is loaded on top and keeps the pause in progress
/// until the offer completes.
class SimulationTransitionOffersHandler : public CoveredPauseHandler {
public:
    SimulationTransitionOffersHandler(std::string transition_name, engine::Action screen_changed,
                                      float override_duration, FadeType fade_type);

    /// Covers the screen again and finishes the pause.
    void CompleteOffer(ISceneOffer& sceneOffer) override;

    /// The screen name the offers are asked about.
    std::string transition_name;

protected:
    std::shared_ptr<engine::IEnumerator> LoadAction() override;

private:
    /// Covered: tells the loader and asks the offers.
    void ScreenGotObscured() override;
    static engine::Coroutine LoadOfferScene(std::shared_ptr<SimulationTransitionOffersHandler> self,
                                            std::shared_ptr<engine::AsyncOperation> operation);
    static engine::Coroutine Load(std::shared_ptr<SimulationTransitionOffersHandler> self);
};

}  // namespace ZUV::SceneManagement
