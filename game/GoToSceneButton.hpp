#pragma once

#include <string>

#include "engine/Input.hpp"
#include "gameplay/Scenes.hpp"
#include "ui_services/PointerClickBase.hpp"

namespace Game {

/// A click on its object switches to a configured scene.
class GoToSceneButton : public ZUV::PointerClickBase {
public:
    /// Scene name; when empty, `target` is used.
    std::string safeTarget;
    /// Resets the analytics game mode before switching.
    bool resetGameMode = false;
    Scenes target = Scenes::None;

    void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace Game
