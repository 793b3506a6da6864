#pragma once

#include "ads/BaseBannerLifecycle.hpp"

namespace ZUV::ADS {

/// The framework's default banner lifecycle: the base rules unchanged (every scene but
/// "InitScene", at the bottom centre).
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    SmallBannerAdLifecycle() = default;
};

}  // namespace ZUV::ADS
