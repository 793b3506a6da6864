#pragma once

#include "engine/Component.hpp"

namespace Game {

/// Bound to a shop screen: hides the scene banners while the shop shows and blocks them from
/// coming back until it hides.
class SmallBannerByShopSwitcher : public engine::Component {
public:
    void ShopManager_OnShow();
    void ShopManager_OnHide();
};

}  // namespace Game
