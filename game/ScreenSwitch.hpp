#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Game {

/// Swaps screens from a control: `Apply` shows the `show` objects and hides the `hide` ones.
class ScreenSwitch : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> show;
    std::vector<engine::Ref<engine::SceneObject>> hide;

    void Apply();
};

}  // namespace Game
