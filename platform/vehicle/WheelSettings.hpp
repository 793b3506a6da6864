#pragma once

#include <glm/vec3.hpp>

#include "engine/RecordCodec.hpp"

#include "engine/Object.hpp"
#include "engine/Transform.hpp"

namespace platform::vehicle {

/// One wheel of a car, in the car's own space.
struct WheelSettings {
    /// Where the suspension meets the chassis.
    glm::vec3 position{0, 0, 0};
    float radius = 0.35f;
    /// Turned by the steering (front wheels).
    bool steers = false;
    /// Turned by the engine.
    bool drives = true;
    /// The wheel's model, moved to the wheel's place each step; may be none.
    engine::Ref<engine::Transform> visual;
};

}  // namespace platform::vehicle

template <>
struct engine::FieldCodec<platform::vehicle::WheelSettings> : engine::RecordCodec<platform::vehicle::WheelSettings> {};
