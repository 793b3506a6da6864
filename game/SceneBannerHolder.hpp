#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "platform/ads/SceneBanner.hpp"

namespace Game {

/// One scene banner of a SmallBannerHolder: its format, its position and the banner component
/// on the same object.
class SceneBannerHolder : public engine::Component {
public:
    platform::ads::BannerSize BannerSize = platform::ads::BannerSize::Banner;
    platform::ads::BannerPosition BannerPosition = platform::ads::BannerPosition::BottomCenter;
    engine::Ref<platform::ads::SceneBanner> SceneBanner;
};

}  // namespace Game
