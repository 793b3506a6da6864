// Feeds arbitrary bytes to the reading of the cached store record "AppStoreInfo.json", the
// path a damaged or hand-edited cache takes: a bad file gives no record, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Context.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "store/ApplicationInfo.hpp"
#include "store/StoreTypes.hpp"

namespace {

void Ignore(const engine::LogEntry&) {}

void RegisterOnce() {
    static engine::Context context;  // the run's, for every input
    static const bool registered = [] {
        engine::Log::AddListener(&Ignore);
        ZUV::RegisterStoreTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisterOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto record = ZUV::ApplicationInfo::FromJson(text, "Read AppStore Info from Cache");
    // A record read is written back in full and reads again the same.
    if (record) {
        const auto again = ZUV::ApplicationInfo::FromJson(engine::JsonUtility::ToJson(*record), "again");
        if (!again || again->trackId != record->trackId || again->ipadScreenshotUrls != record->ipadScreenshotUrls)
            __builtin_trap();
    }
    return 0;
}
