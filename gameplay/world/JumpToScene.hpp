#pragma once

#include <string>

#include "engine/Component.hpp"

namespace Gameplay {

/// Loads a scene directly through the engine on its first frame. A name the scene list lacks
/// is logged and changes nothing.
class JumpToScene : public engine::Component {
public:
    std::string sceneName = "Scene_Day";

    void Start() override;
};

}  // namespace Gameplay
