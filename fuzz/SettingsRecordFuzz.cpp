// Feeds arbitrary bytes to the game's loading of the settings record "ProjectSettings", the
// path a hand-edited file takes from the disk: every bad value must be reported, never crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace {

void Ignore(const engine::LogEntry&) {}

std::filesystem::path ResourcesOnce() {
    static engine::Context context;  // the run's, for every input
    static const std::filesystem::path folder = [] {
        engine::Log::AddListener(&Ignore);
        auto dir = std::filesystem::temp_directory_path() / ("zuv-fuzz-settings-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoot(dir);
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = ResourcesOnce();
    std::ofstream(folder / "ProjectSettings.asset.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Resources::UnloadUnusedAssets();
    const ZUV::ZUVSettingsData settings = ZUV::ZUVSettings::Load(ZUV::ZUVSettings::kResourceName);
    (void)settings.global_assets_version_folder();
    return 0;
}
