#include "foundation/utils/EndlessRotation.hpp"

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace ZUV {

// z about z, then x about x, then y about y: the engine's Euler order (y · x · z).
void EndlessRotation::set_speed(glm::vec3 value) {
    current_speed = value;
    rotate_per_frame = engine::EulerToQuat(value);
}

void EndlessRotation::Awake() {
    if (gameObject().GetComponent<EndlessRotation>() != this) {
        engine::Log::Warning("EndlessRotation: only one per object, removing the extra one on " + name());
        engine::SceneObject::Destroy(this);
        return;
    }
    set_speed(current_speed);
}

void EndlessRotation::Update() {
    transform().set_localRotation(transform().localRotation() * rotate_per_frame);
}

}  // namespace ZUV
