#pragma once

#include "engine/Component.hpp"
#include "platform/ads/AdTypes.hpp"

namespace platform::ads {

/// A banner placed in a scene by its content: shown while its object is active, in its own
/// format and position, independently of the managers' banner views.
class SceneBanner : public engine::Component {
public:
    BannerSize size = BannerSize::Banner;
    BannerPosition position = BannerPosition::BottomCenter;

    /// An enabled scene banner on an active object, or null.
    static SceneBanner* FindActive();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::ads
