#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

/// A half-line in world space; `direction` has unit length.
struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};
};

/// A view into the scene. It looks along its object's forward (+z) axis with +y up and
/// covers the whole screen: screen points are pixels from the lower-left corner, with z
/// the distance in front of the camera.
class Camera final : public Component {
public:
    /// Parallel projection (UI and 2D views) instead of perspective.
    bool orthographic = false;
    /// Half the view's height in world units, for an orthographic camera.
    float orthographicSize = 5;
    /// The vertical view angle in degrees, for a perspective camera.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    /// Width ÷ height: the value set, else the screen's.
    float aspect() const;
    void set_aspect(float aspect) { aspect_ = aspect; }
    /// Follows the screen's aspect again.
    void ResetAspect() { aspect_.reset(); }

    /// World space to the camera's own (x right, y up, z forward; the object's scale ignored).
    glm::mat4 worldToCameraMatrix() const;
    /// The camera's space to clip space (OpenGL depth range), for the current aspect.
    glm::mat4 projectionMatrix() const;

    /// A screen point (pixels, z = distance in front) as a world point.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// A world point as a screen point (pixels, z = distance in front). A perspective camera
    /// cannot place points in its own plane (z = 0): their x and y are not finite.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    /// The ray from the near clip plane through a screen point (pixels), as a unit direction:
    /// what the point shows lies along it.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's width and height at `distance` in front of the camera.
    glm::vec2 HalfExtent(float distance) const;

    std::optional<float> aspect_;
};

}  // namespace engine
