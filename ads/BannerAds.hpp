#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "ads/AdsManager.hpp"

namespace ZUV::ADS {

/// The small banner: the backend's banner view and its format, and the banner lifecycle that
/// decides per scene whether it shows. Callers use AdsManager; class-level, main thread only.
class BannerAds {
public:
    /// The banner view exists and is ready.
    static bool IsReady();
    static bool GetBannerVisible();
    static BannerPosition GetAdPos();
    static glm::vec2 GetBannerSizeInPX();

    static void HideSmallBanner();
    static void ShowSmallBanner();
    static void SetBannerPosition(BannerPosition position);
    static void RefreshSmallBannerForCurrentScene();
    /// The lifecycle shows or hides the banner by the active scene's rules.
    static void RestoreImpression();
    static void SetBannerActiveInternal(bool active);

    static const std::shared_ptr<platform::ads::AdView>& bannerView();
    static void set_bannerView(std::shared_ptr<platform::ads::AdView> view);
    static const std::shared_ptr<BaseBannerLifecycle>& bannerLifecycle();
    static void set_bannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle);
    static BannerSize bannerSize();
    static void set_bannerSize(BannerSize size);
    /// Settles the format before the backend is made: the one set, else the builder's, else
    /// `Banner`; the builder keeps none of its own.
    static void ChooseSize(platform::ads::ManagerBuilder& builder);

    static void CallbackBannerImpression(platform::ads::AdView& view, const platform::ads::AdMetaData& data);
    static void CallbackBannerFail(platform::ads::AdView& view, platform::ads::AdError error);
};

}  // namespace ZUV::ADS
