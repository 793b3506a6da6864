#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Delegate.hpp"
#include "engine/RecordCodec.hpp"

namespace engine {
class WebRequest;
}

namespace ZUV {

/// The application's own store record: name, icon, screenshot, description, store ids and
/// version. Read from the cache file, else from the built-in record of the platform, and
/// refreshable from the store. Stored in the engine's JSON form of records (field names are
/// the keys). Class-level operations run on the main thread; their state lives in the context.
class ApplicationInfo {
public:
    static constexpr const char* fileName = "AppStoreInfo";
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    /// Preferences key of the time of the last refresh.
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";
    /// A refresh older than this many days is done again.
    static constexpr int kRefreshDays = 2;

    using Result = engine::Delegate<void(std::shared_ptr<ApplicationInfo>)>;

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& name() const { return trackName; }
    const std::string& accountId() const { return artistId; }
    /// The first screenshot, empty when there is none.
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front(); }
    void set_imageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

    /// The record in use: the one set, else the cache file's, else the built-in one; none when
    /// there is none.
    static std::shared_ptr<ApplicationInfo> GetCurrent();
    /// The built-in record of `platform` ("AndroidAppStoreInfo" on Android, "iOSAppStoreInfo" on
    /// iPhone); none elsewhere, when it is missing, empty or cannot be read.
    static std::shared_ptr<ApplicationInfo> GetCurrentFromResources(engine::RuntimePlatform platform);
    /// Refreshes the record from the store unless `force` is false and the last refresh is less
    /// than 2 days old (then `result` gets the current record at once and none is returned).
    /// A refresh in progress takes `result` too. Answers the request in flight.
    static std::shared_ptr<engine::WebRequest> UpdateCurrent(const Result& result, bool force);
    /// A record read from its JSON form; none (the failure logged with `context`) when it
    /// cannot be read.
    static std::shared_ptr<ApplicationInfo> FromJson(const std::string& text, std::string_view context);
    /// "AppStoreInfo.json" in the application's temporary cache folder.
    static std::string CachePath();

private:
    friend class ApplicationInfoLoader;
    /// A refresh's end: a record becomes current and is cached; the loader is dropped.
    static void OnRefreshed(std::shared_ptr<ApplicationInfo> info);
};

}  // namespace ZUV

/// Stored as its registered record fields.
template <>
struct engine::FieldCodec<ZUV::ApplicationInfo> : engine::RecordCodec<ZUV::ApplicationInfo> {};
