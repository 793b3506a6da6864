#include "gameplay/race/RaceReplayCamera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Camera.hpp"
#include "engine/DrivingKeys.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/VehicleCamera.hpp"

namespace Race {

engine::Transform* RaceReplayCamera::CameraTransform() const {
    engine::Camera* camera = engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}

void RaceReplayCamera::OnEnable() {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    savedPosition_ = camera->position();
    savedRotation_ = camera->rotation();
    const glm::vec3 forward = camera->forward();
    pitch_ = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    yaw_ = glm::degrees(std::atan2(forward.x, forward.z));
    if (auto* follow = camera->gameObject().GetComponent<platform::vehicle::VehicleCamera>(); follow && follow->enabled()) {
        follow->set_enabled(false);
        follow_ = follow;
    }
}

void RaceReplayCamera::OnDisable() {
    if (engine::Transform* camera = CameraTransform()) {
        camera->set_position(savedPosition_);
        camera->set_rotation(savedRotation_);
    }
    if (follow_) follow_->set_enabled(true);
    follow_ = nullptr;
}

// Real time: the game's clock stands still while the replay shows.
void RaceReplayCamera::Update() {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    const engine::DrivingKeys keys = engine::DrivingKeys::Read();
    float rise = 0;
    if (engine::Input::GetKey(engine::KeyCode::E)) rise += 1;
    if (engine::Input::GetKey(engine::KeyCode::Q)) rise -= 1;
    const glm::vec3 move = camera->forward() * keys.throttle + camera->right() * keys.steering + glm::vec3(0, rise, 0);
    camera->set_position(camera->position() + move * moveSpeed * engine::Time::unscaledDeltaTime());
}

void RaceReplayCamera::OnPointerDown(const engine::PointerEventData& event) { lastPointer_ = event.position; }

// Screen y grows upwards: dragging up looks up (a positive pitch looks down).
void RaceReplayCamera::OnDrag(const engine::PointerEventData& event) {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    const glm::vec2 delta = event.position - lastPointer_;
    lastPointer_ = event.position;
    yaw_ += delta.x * turnPerPixel;
    pitch_ = std::clamp(pitch_ - delta.y * turnPerPixel, -80.0f, 80.0f);
    camera->set_rotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0)));
}

}  // namespace Race
