#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

/// The scene's sun: a directional light shining along its object's forward (+z) axis, and
/// the ambient light that reaches every surface. The first active one lights the scene.
class Light final : public Component {
public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    Color ambient{0.35f, 0.37f, 0.42f, 1};
};

}  // namespace engine
