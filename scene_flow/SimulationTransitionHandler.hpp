#pragma once

#include <memory>

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/CoveredPauseHandler.hpp"

namespace ZUV::SceneManagement {

/// A covered pause without a scene change: covers the screen, may show an advert, waits for
/// the loadables, uncovers the screen and then announces the "changed" screen.
class SimulationTransitionHandler : public CoveredPauseHandler {
public:
    SimulationTransitionHandler(engine::Action screen_changed, engine::Action show_ads, float override_duration,
                                FadeType fade_type);

    /// Shows an advert, or none.
    engine::Action show_ads;

protected:
    std::shared_ptr<engine::IEnumerator> LoadAction() override;

private:
    /// Covered: tells the loader and shows the advert, if any.
    void ScreenGotObscured() override;
    static engine::Coroutine Load(std::shared_ptr<SimulationTransitionHandler> self);
};

}  // namespace ZUV::SceneManagement
