#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/KeyCode.hpp"
#include "gameplay/Scenes.hpp"

namespace Game {

/// The phone's back key switches to a configured scene.
class SwitchBackToScene : public engine::Component {
public:
    /// Scene name; when empty, `target_scene` is used.
    std::string sceneName;
    Scenes target_scene = Scenes::None;

    void OnEnable() override;
    void OnDisable() override;

    /// On the escape (back) key, `Action()`.
    void ProcessKey(engine::KeyCode key);
    /// Switches to the configured scene.
    void Action();
};

}  // namespace Game
