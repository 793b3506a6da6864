/*
 * Keeps the application's store record and decides where to take it from: memory, then the cache
 * file, then the bundled resources. UpdateCurrent refreshes it from the store when the last
 * refresh is old enough or the caller forces it, and OnRefreshed puts the answer into memory and
 * the cache file. The current record and the running loader sit in one StoreRecordState, which
 * lets later callers join a request already under way.
 */
#include "store/ApplicationInfo.hpp"

#include <filesystem>

#include "engine/AtomicFile.hpp"
#include "engine/ContentPath.hpp"
#include "engine/Context.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Resources.hpp"
#include "engine/TextAsset.hpp"
#include "foundation/settings/EditorBridge.hpp"
#include "foundation/utils/Utils.hpp"
#include "store/ApplicationInfoLoader.hpp"

namespace ZUV {
namespace {

struct StoreRecordState {
    std::shared_ptr<ApplicationInfo> current;
    std::shared_ptr<ApplicationInfoLoader> loader;  ///< a refresh in progress
};

StoreRecordState& storeRecords() { return engine::Context::Of<StoreRecordState>(); }

// A missing cache file is an ordinary case and gives null without a log entry; a file that cannot
// be read or parsed is logged and also gives null.
std::shared_ptr<ApplicationInfo> ReadCachedStoreRecord() {
    std::error_code error;
    const std::filesystem::path cache = ApplicationInfo::CachePath();
    if (!std::filesystem::exists(cache, error)) return nullptr;
    std::string problem;
    const auto text = engine::ContentPath::ReadRegularFile(cache, &problem);
    if (!text) {
        Utils::LogException(std::runtime_error(problem), "Read AppStore Info from Cache");
        return nullptr;
    }
    return ApplicationInfo::FromJson(*text, "Read AppStore Info from Cache");
}

}  // namespace

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrent() {
    StoreRecordState& state = storeRecords();
    if (state.current) return state.current;
    // A cached record is remembered, but one from the resources is not, so later calls look for
    // the cache file again until a record is in memory.
    if (auto cached = ReadCachedStoreRecord()) return state.current = std::move(cached);
    return GetCurrentFromResources(EditorBridge::GetTargetPlatform());
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(engine::RuntimePlatform platform) {
    const char* name = platform == engine::RuntimePlatform::Android        ? "AndroidAppStoreInfo"
                       : platform == engine::RuntimePlatform::IPhonePlayer ? "iOSAppStoreInfo"
                                                                           : nullptr;
    if (!name || engine::Resources::root().empty()) return nullptr;
    const auto asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset || asset->text().empty()) return nullptr;
    return FromJson(asset->text(), "Read AppStore Info from Resources");
}

std::shared_ptr<engine::WebRequest> ApplicationInfo::UpdateCurrent(const Result& result, bool force) {
    StoreRecordState& state = storeRecords();
    // A running loader skips this early answer, so the caller joins the request instead of getting
    // the old record. When the early answer is taken, result is called before the function
    // returns, and null means no request was made.
    if (!force && !state.loader && !Utils::HasTimePassed(updateTimeStampPref, kRefreshDays)) {
        if (result) result(GetCurrent());
        return nullptr;
    }
    // This applies to forced calls too, which keeps a second request from starting beside the
    // first.
    if (state.loader) {
        if (result) state.loader->onLoaded.push_back(result);
        return state.loader->operation;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    auto fresh = std::make_shared<ApplicationInfo>();
    fresh->bundleId = engine::Application::identifier();
    state.loader = std::make_shared<ApplicationInfoLoader>(platform, fresh);
    if (result) state.loader->onLoaded.push_back(result);
    // Queued with the callers' own callbacks, this is what clears the loader and stores the new
    // record.
    state.loader->onLoaded.push_back(&ApplicationInfo::OnRefreshed);
    const std::string url = platform == engine::RuntimePlatform::Android
                                ? ApplicationInfoLoader::GetAndroidAppInfoURL(fresh->bundleId, Language::English)
                                : ApplicationInfoLoader::GetiOSAppInfoURL(fresh->bundleId, Language::English);
    return state.loader->LoadAppInfo(url);
}

void ApplicationInfo::OnRefreshed(std::shared_ptr<ApplicationInfo> info) {
    StoreRecordState& state = storeRecords();
    // Cleared before the null check, so a failed refresh does not block the next one. The old
    // record and time stamp then stay, leaving the refresh due.
    state.loader.reset();
    if (!info) return;
    state.current = info;
    Utils::SetCurrentTimeToPref(updateTimeStampPref);
    try {
        // Memory and time stamp are already updated, so a failed write is logged and the new
        // record stays in use for this run.
        engine::AtomicFile::Write(CachePath(), engine::JsonUtility::ToJson(*info));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Curren Application info to cache");
    }
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::FromJson(const std::string& text, std::string_view context) {
    try {
        return std::make_shared<ApplicationInfo>(engine::JsonUtility::FromJson<ApplicationInfo>(text));
    } catch (const std::exception& e) {
        // context names the source being read, so the log tells a bad cache file from a bad
        // resource.
        Utils::LogException(e, context);
        return nullptr;
    }
}

std::string ApplicationInfo::CachePath() {
    return (std::filesystem::path(engine::Application::temporaryCachePath()) / (std::string(fileName) + ".json"))
        .string();
}

}  // namespace ZUV
