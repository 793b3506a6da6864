#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/EngineFwd.hpp"

namespace ZUV {

/// World-space geometry of the screen as the scene's orthographic camera sees it. Every
/// operation but MinWorld / MaxWorld uses FindCamera(), and throws engine::Exception when
/// the scene has no camera.
class GetScreen {
public:
    /// The main camera; else the first camera on an object named "Main Camera"; else the
    /// first camera; else null.
    static engine::Camera* FindCamera();

    /// Camera x − orthographic size × aspect.
    static float left();
    /// Camera x + orthographic size × aspect.
    static float right();
    /// Camera y − orthographic size.
    static float bottom();
    /// Camera y + orthographic size.
    static float top();
    /// 2 × orthographic size × aspect.
    static float width();
    /// 2 × orthographic size.
    static float height();

    /// The lower-left world corner of `camera`'s view (at the camera's z).
    static glm::vec3 MinWorld(const engine::Camera& camera);
    /// The upper-right world corner of `camera`'s view (at the camera's z).
    static glm::vec3 MaxWorld(const engine::Camera& camera);

    /// A screen point (pixels, z = distance) as a world point.
    static glm::vec3 ScreenToWorldPoint(glm::vec3 point);
    /// A world point as screen pixels.
    static glm::vec2 WorldToScreenPoint(glm::vec3 point);

private:
    static engine::Camera& RequireCamera();
};

}  // namespace ZUV
