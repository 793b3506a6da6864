#pragma once

#include <string>

#include "engine/Application.hpp"

namespace ZUV {

/// Options of the development editor's tools ("Assets/Game/Scripts/CustomSettings/EditorSettingsData.asset").
/// The application never loads them; the record exists so that stored data naming it resolves.
struct EditorZUVSettingsData {
    static constexpr const char* kAssetPath = "Assets/Game/Scripts/CustomSettings/EditorSettingsData.asset";

    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_prototype = true;
    bool allow_asset_bundles_in_editor = false;
    std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
    std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "Assets/Game";
    engine::RuntimePlatform target_editor_platform = engine::RuntimePlatform::Android;
    std::string android_keystore_path;
    std::string android_keystore_enter_pass;
    std::string android_keystore_alias_pass;
};

}  // namespace ZUV
