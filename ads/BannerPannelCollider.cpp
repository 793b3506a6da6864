/*
 * Converts the banner's pixel size and anchor into a world-space box whenever BannerListener
 * reports a change; Awake must have looked up the collider first.
 */
#include "ads/BannerPannelCollider.hpp"

#include "engine/Camera.hpp"
#include "engine/Collider.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/GetScreen.hpp"

namespace ZUV::ADS {

void BannerPannelCollider::Awake() {
    collider_ = gameObject().GetComponent<engine::BoxCollider>();
    camera_ = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(glm::vec2 size, glm::vec2 anchor) {
    engine::BoxCollider* collider = collider_.get();
    if (!collider) return;
    glm::vec2 world(0, 0), worldAnchor(0, 0);
    if (const engine::Camera* camera = camera_.get()) {
        // Subtracting the world position of pixel (0, 0) turns a point into an extent, so the
        // camera's own position drops out.
        const glm::vec3 origin = camera->ScreenToWorldPoint({0, 0, 0});
        world = glm::vec2(camera->ScreenToWorldPoint({size.x, size.y, 0}) - origin);
        const glm::vec2 screen(static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height()));
        worldAnchor = glm::vec2(camera->ScreenToWorldPoint({anchor.x * screen.x, anchor.y * screen.y, 0}));
    }
    const float w = world.x, h = world.y;
    collider->size = {w + h * margin, h + h * margin, collider->size.z};
    // Shifts the box from the anchor point into the screen: anchor (0.5, 1) gives centre (0,
    // -h/2), so a top banner's box hangs below the edge.
    collider->center = {(1 - 2 * anchor.x) * w / 2, (1 - 2 * anchor.y) * h / 2, collider->center.z};
    gameObject().transform().set_position({worldAnchor.x, worldAnchor.y, 0});
}

}  // namespace ZUV::ADS
