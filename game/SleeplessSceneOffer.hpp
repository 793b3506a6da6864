#pragma once

#include "scene_flow/SleeplessSceneBaseOffer.hpp"

namespace Game {

/// The game's scenes in which the screen must not go to sleep (none so far, so the offer is
/// not registered).
class SleeplessSceneOffer : public ZUV::SceneManagement::SleeplessSceneBaseOffer {
public:
    /// Names of `Scenes` values.
    ZUV::SceneManagement::SceneNames slepless_scenes;

    const ZUV::SceneManagement::SceneNames* ScenesList() const override { return &slepless_scenes; }
};

}  // namespace Game
