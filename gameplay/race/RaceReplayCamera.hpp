#pragma once

#include <optional>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"

namespace Race {

class RaceReplay;

/// The replay's camera, on a screen-wide UI object behind its controls: while the object is on,
/// the main camera leaves its follow behaviour and keeps where it stood behind the replayed car
/// (turning with the car's heading) until it is flown by hand: a drag turns it, arrows/WASD move
/// it along its view, Q and E down and up. Switched off, the camera is put back as it was and
/// follows again.
class RaceReplayCamera : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    engine::Ref<RaceReplay> replay;
    /// Metres a second.
    float moveSpeed = 12;
    /// Degrees a screen pixel of drag.
    float turnPerPixel = 0.2f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// After the replay has put the car for this frame.
    void LateUpdate() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;

private:
    engine::Transform* CameraTransform() const;
    /// The replayed car's place and heading, none without one.
    std::optional<std::pair<glm::vec3, glm::quat>> CarFrame() const;
    void StartFlying(const engine::Transform& camera);

    engine::Ref<engine::Component> follow_;  ///< the camera's follow behaviour, switched off meanwhile
    glm::vec3 savedPosition_{0, 0, 0};
    glm::quat savedRotation_{1, 0, 0, 0};
    glm::vec2 lastPointer_{0, 0};
    float yaw_ = 0, pitch_ = 0;
    bool flying_ = false;
    glm::vec3 offset_{0, 0, 0};  ///< from the car, in its heading's frame
    glm::quat turn_{1, 0, 0, 0};
};

}  // namespace Race
