#include "ads/AdsTypes.hpp"

#include "ads/BannerPannelCollider.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "engine/TypeRegistry.hpp"
#include "foundation/lifecycle/PauseManager.hpp"

namespace ZUV::ADS {

void RegisterAdsTypes() {
    // On every registration: the pause's class-level state may have been reset since the last.
    PauseManager::set_isFullscreenAdVisible(&AdsInterop::isFullscreenAdVisible);
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<BannerListener>("BannerListener")
        .Method("UpdateBannerPanel", &BannerListener::UpdateBannerPanel);
    TypeRegistry::RegisterComponent<BannerPannelCollider>("BannerPannelCollider")
        .Base<BannerListener>()
        .Field("margin", &BannerPannelCollider::margin);
}

}  // namespace ZUV::ADS
