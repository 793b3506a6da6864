#pragma once

#include <memory>
#include <string>

#include "analytics/ConsentProvider.hpp"

namespace ZUV::Analytics {

/// The attribution service's authored settings, the data asset "TenjinSettings" in the built-in
/// resources; absent or unreadable fields keep these defaults.
struct TenjinSettings {
    static constexpr const char* kResourceName = "TenjinSettings";

    std::string androidKey;  ///< the service's application keys
    std::string iOSKey;
    bool limitUserTracking = false;
    bool ignoreConsentFlow = false;
    bool isIrldEnabled = false;  ///< report impression-level advert revenue
    bool useCMPConsentFlow = false;
    int appStoreType = 1;  ///< 1 Google Play, 2 Amazon
    /// Asked whether tracking is consented when the user's region requires consent.
    std::shared_ptr<const ConsentProvider> consentProvider = std::make_shared<ConsentProvider>();
    /// Set at run time from the ad backend's start.
    bool IsConsentRequired = false;

    /// The asset's values; a value of the wrong kind is logged and keeps its default.
    static TenjinSettings Load();
};

}  // namespace ZUV::Analytics
