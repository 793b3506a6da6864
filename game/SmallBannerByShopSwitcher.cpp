/*
 * Brackets a shop's visit with a blocker keyed by this component's own object, lifted before the
 * last banner is asked to return.
 */
#include "game/SmallBannerByShopSwitcher.hpp"

#include "game/SmallBannerSwitcher.hpp"

namespace Game {

using ConceptLikeMirel::SmallBannerSwitcher;

void SmallBannerByShopSwitcher::ShopManager_OnShow() {
    SmallBannerSwitcher::AddBlocker(&gameObject());
    SmallBannerSwitcher::HideAllAndDontNullLast();
}

void SmallBannerByShopSwitcher::ShopManager_OnHide() {
    SmallBannerSwitcher::RemoveBlocker(&gameObject());
    SmallBannerSwitcher::TryLastBannerShow();
}

}  // namespace Game
