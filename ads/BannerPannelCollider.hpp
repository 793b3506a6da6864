#pragma once

#include "ads/BannerListener.hpp"
#include "engine/Object.hpp"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace ZUV::ADS {

/// Sizes an invisible box collider over the small banner, so that touches on the banner do
/// not reach the game.
class BannerPannelCollider : public BannerListener {
public:
    /// Extra room around the banner, as a fraction of its height, in both directions.
    float margin = 0.2f;

    void Awake() override;

protected:
    void BannerUpdated(glm::vec2 size, glm::vec2 anchor) override;

private:
    engine::Ref<engine::BoxCollider> collider_;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace ZUV::ADS
