#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.hpp"

namespace ZUV {

/// Framework constants, the application's store links and small derived values.
class ConstSettings {
public:
    static constexpr std::string_view kFrameworkVersion = "7.11.0";
    /// Folder of cached promo icons under the persistent data folder.
    static constexpr std::string_view kPromoIconFolder = "ZUVPromo";
    /// Base addresses of the maker's data service.
    static constexpr std::string_view kDataServiceUrl = "https://data.zuvgames.com/";
    static constexpr std::string_view kDataServiceMirrorUrl = "https://data-mirror.zuvgames.com/";
    static constexpr std::string_view kDataServiceCdnUrl = "https://cdn.zuvgames.com/";
    /// The iOS store's application page; the store's track id follows.
    static constexpr std::string_view kIOSStorePage = "https://apps.apple.com/app/id";
    /// The Android store's product-details link; the application identifier follows.
    static constexpr std::string_view kAndroidMarketDetails = "market://details?id=";

    /// The ids of the application's current store record, as the store layer gives them.
    struct StoreRecordIds {
        std::string bundleId;
        std::string trackId;
    };
    using StoreRecordSource = std::optional<StoreRecordIds> (*)();

    /// This application's store alias on the target platform.
    static std::string GetApplicationAlias();
    /// The application identifier; on iPhone the store track id of the current store record,
    /// empty when there is no record, it is another application's or has no track id.
    static std::string GetApplicationAlias(engine::RuntimePlatform platform);
    /// Where the current store record comes from (filled by the composition root; none: no record).
    static void set_storeRecordSource(StoreRecordSource source);

    /// The store link of an application; empty (and an error) for an alias shorter than 2.
    static std::string GetMarketURL(const std::string& app_alias);
    /// The store link with referral parameters (only on Android and only with a source).
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium, const std::string& utm_campaign = {},
                                  const std::string& bundleName = {});
    /// This application's own store page with the "OpenSelf" referral.
    static std::string GetApplicationMarketURL();

    /// The number of the application's version text.
    static std::uint32_t GetVersionNumber();
    /// The decimal digits of `version_str` read as one number ("1.10.2" → 1102); 1 when there
    /// are none, the number does not fit, or the text is empty.
    static std::uint32_t GetVersionNumber(std::string_view version_str);

    /// The cache file of the promo icon of `alias`, named by the alias's first segment; none
    /// for an alias that would leave the folder or when the folder cannot be created.
    static std::optional<std::string> GetStorageIconPath(const std::string& alias);
};

}  // namespace ZUV
