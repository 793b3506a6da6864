/*
 * Turns custom_global_assets_version into a number and a folder name: kNoVersion gives 1 and an
 * empty name, while 7 gives 7 and "7".
 */
#include "foundation/settings/ZUVSettingsData.hpp"

#include "foundation/settings/ConstSettings.hpp"

namespace ZUV {

std::uint32_t ZUVSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::kNoVersion) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

std::string ZUVSettingsData::global_assets_version_folder() const {
    // Tested here as well, because global_assets_version() would answer 1 and produce a folder
    // "1".
    if (custom_global_assets_version == PathInfo::kNoVersion) return {};
    return std::to_string(global_assets_version());
}

}  // namespace ZUV
