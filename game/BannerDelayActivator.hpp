#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "game/SmallBannerHolder.hpp"

namespace Game {

/// Bound to a button: activates its scene banner one second of game time later.
class BannerDelayActivator : public engine::Component {
public:
    engine::Ref<SmallBannerHolder> holder;
    engine::Ref<platform::ads::SceneBanner> banner;

    /// Starts the delayed activation (a frame routine on this component).
    void DelayBannerActivation();
};

}  // namespace Game
