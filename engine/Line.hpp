#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

/// A flat ribbon through points, lying on the ground plane of its object: a navigator's route,
/// a race's track. Drawn unlit in its colour (see-through when its alpha is below 1).
class Line final : public Component {
public:
    /// In the object's own space; at least two to show.
    std::vector<glm::vec3> points;
    float width = 1;
    Color color{1, 1, 1, 1};
    /// The last point joins the first.
    bool loop = false;
};

}  // namespace engine
