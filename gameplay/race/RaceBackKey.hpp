#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Object.hpp"
#include "gameplay/race/RaceLoop.hpp"

namespace Race {

/// The phone's back key in a race, one answer a press: while racing it pauses the game (the
/// pause panel shows); from the pause panel, the win panel or the fail panel it leaves for
/// `sceneName`.
class RaceBackKey : public engine::Component {
public:
    engine::Ref<RaceLoop> _race;
    std::string sceneName = RaceLoop::kMainMenuScene;

    void OnEnable() override;
    void OnDisable() override;

    /// On the escape (back) key, `Action()`.
    void ProcessKey(engine::KeyCode key);
    /// The answer to one back press.
    void Action();
};

}  // namespace Race
