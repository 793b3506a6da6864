#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"

namespace ZUV {

/// Turns its object about its own axes by a fixed angle every frame (so the turn rate
/// follows the frame rate). At most one per scene object: a second one removes itself.
class EndlessRotation final : public engine::Component {
public:
    /// Degrees per frame about the x, y and z axes (authored).
    glm::vec3 current_speed{0, 0, 1};

    /// The turn per frame, in degrees about x, y and z.
    glm::vec3 speed() const { return current_speed; }
    /// Stores the turn per frame and recomputes the per-frame rotation.
    void set_speed(glm::vec3 value);

    void Awake() override;
    void Update() override;

private:
    glm::quat rotate_per_frame{1, 0, 0, 0};
};

}  // namespace ZUV
