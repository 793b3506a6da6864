/*
 * Registers two banner components under fixed names, together with the method and the field that
 * content can reach by name.
 */
#include "ads/AdsTypes.hpp"

#include "ads/BannerListener.hpp"
#include "ads/BannerPannelCollider.hpp"
#include "engine/TypeRegistry.hpp"

namespace ZUV::ADS {

void RegisterAdsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<BannerListener>("BannerListener")
        .Method("UpdateBannerPanel", &BannerListener::UpdateBannerPanel);
    // Content must use this spelling exactly.
    TypeRegistry::RegisterComponent<BannerPannelCollider>("BannerPannelCollider")
        .Base<BannerListener>()
        .Field("margin", &BannerPannelCollider::margin);
}

}  // namespace ZUV::ADS
