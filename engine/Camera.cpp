/*
 * Turns a camera's settings and its object's placement into matrices, and converts points between
 * screen and world. Both conversions and the orthographic matrix take the view's size from
 * HalfExtent, which keeps them in agreement. The enable hooks keep a list of cameras in the
 * current context, and main and allCameras read it.
 */
#include "engine/Camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"

namespace engine {
namespace {

// The enable hooks keep this list; the engine runs the disable hook before destroying.
struct Cameras {
    std::vector<Camera*> enabled;
};

std::vector<Camera*>& Enabled() {
    return Context::Of<Cameras>().enabled;
}

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Enabled())
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const glm::vec2 size = ScreenSize();
    // A screen of zero height gives 1, which avoids dividing by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::vec2 Camera::HalfExtent(float distance) const {
    // In perspective the view grows with distance: 60 degrees at distance 10 gives 10 * tan(30
    // degrees) = 5.77. An orthographic view has the same size at every distance.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 placed =
        glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(placed);
}

glm::mat4 Camera::projectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
    // Distance does not matter to an orthographic camera, so 0 will do.
    const glm::vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

// Camera space ignores the object's scale, as views do.
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    // Maps 0..size to -1..1: on a screen 800 pixels wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    const glm::vec2 ndc = glm::vec2(screen) / ScreenSize() * 2.0f - 1.0f;
    const glm::vec3 local(ndc * HalfExtent(screen.z), screen.z);
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const glm::vec2 ndc = glm::vec2(local) / HalfExtent(local.z);
    return {(ndc + 1.0f) / 2.0f * ScreenSize(), local.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // Going through two points instead of the camera's position serves both projections:
    // orthographic rays come out parallel.
    const glm::vec3 near = ScreenToWorldPoint({screen, nearClipPlane});
    const glm::vec3 far = ScreenToWorldPoint({screen, farClipPlane});
    return {near, glm::normalize(far - near)};
}

}  // namespace engine
