/*
 * Turns the ads manager's banner events into BannerUpdated calls for the UI built on it. Each
 * event leads to UpdateBannerPanel, which reads the manager's current state afresh, so the order
 * and number of events do not matter.
 */
#include "ads/BannerListener.hpp"

namespace ZUV::ADS {

glm::vec2 BannerListener::GetAnchor(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomLeft: return {0, 0};
        case BannerPosition::BottomRight: return {1, 0};
        default: return {0, 0};
    }
}

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
    else BannerUpdated({0, 0}, {0.5f, 0});
}

// The first update catches up with a banner shown before this component subscribed.
void BannerListener::OnEnable() {
    UpdateBannerPanel();
    AdsManager::OnBannerHidden() += {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerShown() += {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnAdsEnabled() += {this, &BannerListener::OnAdsEnabled};
}

// Must drop each handler OnEnable adds, or events would go on reaching a disabled component.
void BannerListener::OnDisable() {
    AdsManager::OnBannerHidden() -= {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerShown() -= {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnAdsEnabled() -= {this, &BannerListener::OnAdsEnabled};
}

}  // namespace ZUV::ADS
