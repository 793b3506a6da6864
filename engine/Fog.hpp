#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

/// Distance fog of the camera on the same object: lit surfaces blend linearly into `color`
/// from `start` to `end` (world units from the camera).
class Fog final : public Component {
public:
    Color color{0.7f, 0.75f, 0.8f, 1};
    float start = 50;
    float end = 300;
};

}  // namespace engine
