#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/KeyCode.hpp"
#include "foundation/settings/AudioGroupSettings.hpp"
#include "foundation/settings/Language.hpp"
#include "foundation/settings/PathInfo.hpp"
#include "foundation/settings/TextFormat.hpp"
#include "foundation/settings/TransitionMethod.hpp"

namespace ZUV {

/// The framework's options, stored as the data asset "ProjectSettings". Field names, order and
/// types are the stored format; the initial values are those of a new record.
struct ZUVSettingsData {
    std::string android_policy_url = "https://zuvgames.com/privacy-policy";
    std::string ios_policy_url = "https://zuvgames.com/ios/privacy-policy";
    std::string android_terms_url = "https://zuvgames.com/terms-of-use";
    std::string ios_terms_url = "https://zuvgames.com/ios/terms-of-use";
    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    /// Indexed by StreamGroup.
    std::vector<AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    /// The scene the engine starts in; never a first scene.
    static constexpr const char* kStartUpScene = "InitScene";
    /// Opened after the start-up scene; the start-up scene itself is refused when read.
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    /// Obsolete: read only when a caller asks for TransitionMethod::Default.
    TransitionMethod transition_method = TransitionMethod::Tween;
    std::vector<Language> available_languages = {Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};
    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    /// PathInfo::kNoVersion: no version folder; 0: from the application version; else that number.
    std::uint32_t custom_global_assets_version = PathInfo::kNoVersion;
    int asset_bundle_request_timeout = 30;
    /// Obsolete; not read.
    std::vector<PathInfo> asssetbundle_pathes;
    bool interstitial_ad_startup_delay = true;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    engine::KeyCode resized_capture_hotkey = engine::KeyCode::F12;
    bool locking_capture_aspects = false;
    /// The developer menu's access code (digits).
    std::string hidden_menu_access_code = "7729";

    /// The content version: 1 without a version folder, the application's version number for 0.
    std::uint32_t global_assets_version() const;
    /// The content version folder name; empty without a version folder.
    std::string global_assets_version_folder() const;
};

}  // namespace ZUV
