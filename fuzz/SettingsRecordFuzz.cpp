// Feeds arbitrary JSON to the settings record's field reader, the path a hand-edited
// "ProjectSettings" takes: every bad value must be reported, never crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/TypeRegistry.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "foundation/settings/ZUVSettingsData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TypeInfo& type = [] {
        ZUV::RegisterSettingsTypes();
        return engine::TypeRegistry::Of<ZUV::ZUVSettingsData>();
    }();
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    ZUV::ZUVSettingsData settings;
    type.ReadFields(&settings, json, nullptr, [](const std::string&, const std::string&) {});
    (void)settings.global_assets_version_folder();
    return 0;
}
