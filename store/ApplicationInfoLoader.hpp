#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Routine.hpp"
#include "foundation/settings/Language.hpp"
#include "store/ApplicationInfo.hpp"

namespace engine {
class WebRequest;
}

namespace ZUV {

/// One refresh of a store record: the store's page (Android) or lookup (iPhone) fetched with
/// the hardened web request, read into `info`, and handed to the callbacks. Owned by a
/// std::shared_ptr; its polling routine keeps it alive until the request ends.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    /// The other store's lookup answer.
    struct AppiOSLookup {
        std::vector<ApplicationInfo> results;
    };

    /// A desktop browser's name: the store serves its full page only to browsers.
    static constexpr const char* kUserAgent =
        "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 "
        "Safari/537.36";
    static constexpr const char* kDefaultAndroidHost = "https://play.google.com";
    static constexpr const char* kDefaultIOSHost = "https://itunes.apple.com/";
    /// The page a failed read is kept in, in the data folder.
    static constexpr const char* kLastPageFile = "LastPageAdContent.data";

    ApplicationInfoLoader(engine::RuntimePlatform platform, std::shared_ptr<ApplicationInfo> info);

    engine::RuntimePlatform platform;
    std::shared_ptr<ApplicationInfo> info;  ///< the record being filled
    /// Called with the record, or none on failure, in order.
    std::vector<ApplicationInfo::Result> onLoaded;
    std::shared_ptr<engine::WebRequest> operation;  ///< in flight

    /// The Android store's page of `appId` in `lang`.
    static std::string GetAndroidAppInfoURL(const std::string& appId, Language lang);
    /// The other store's lookup of the package `appId`, or of its store id.
    static std::string GetiOSAppInfoURL(const std::string& appId, Language lang);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language lang);
    /// The store's code of `lang` on `platform`.
    static std::string GetLanguageISO2(Language lang, engine::RuntimePlatform platform);
    /// The stores' addresses (tests point them at a local server); the request fetches https only.
    static void SetHosts(std::string androidHost, std::string iosHost);
    static const std::string& androidHost();
    static const std::string& iosHost();

    /// Starts fetching `url` and, when it ends, hands the result to the callbacks.
    std::shared_ptr<engine::WebRequest> LoadAppInfo(const std::string& url);

private:
    static engine::Coroutine AwaitPage(std::shared_ptr<ApplicationInfoLoader> self);
    void OnPageLoaded();
    /// The record read from the page's bytes, or none (the reason logged).
    std::shared_ptr<ApplicationInfo> ReadPage(const std::string& page);
    std::shared_ptr<ApplicationInfo> ReadAndroidPage(const std::string& page);
    static std::shared_ptr<ApplicationInfo> ReadLookup(const std::string& page);
};

}  // namespace ZUV
