/*
 * Tells the engine's type registry how stored data maps onto the settings structs and two
 * components, tying each stored name to a member. RegisterSettingsTypes is the single entry point,
 * and ZUVSettings::Load calls it before asking the registry for the settings record. Default
 * values are not set here: they come from the member initialisers of the structs. The quoted names
 * belong to the stored format, so renaming a member is harmless while renaming its string cuts off
 * existing data.
 */
#include "foundation/settings/SettingsTypes.hpp"

#include "foundation/settings/DestroyWithDelay.hpp"
#include "foundation/settings/EditorZUVSettingsData.hpp"
#include "foundation/settings/ObsoletedTemplateComponent.hpp"
#include "foundation/settings/ZUVSettingsData.hpp"

namespace ZUV {
namespace {

using engine::TypeRegistry;

// Longer than any screen change or download a player would wait for: beyond it a value is a typo.
constexpr float kLongestTransition = 30;
constexpr int kLongestRequest = 3600;

// These two records occur inside ZUVSettingsData, as localized_text_path, the entries of
// asssetbundle_pathes and the entries of audio_groups, so reading the settings depends on them
// too.
void RegisterNestedRecords() {
    TypeRegistry::RegisterRecord<PathInfo>("PathInfo")
        .Field("prefix", &PathInfo::prefix)
        .Field("postfix", &PathInfo::postfix);
    // The two numbers after volume_multiplier are its range, 0 to 1; the default groups use 0.8,
    // 1.0 and 0.3.
    TypeRegistry::RegisterRecord<AudioGroupSettings>("AudioGroupSettings")
        .Field("isMusicLike", &AudioGroupSettings::isMusicLike)
        .Field("isSoloGroup", &AudioGroupSettings::isSoloGroup)
        .Field("volume_multiplier", &AudioGroupSettings::volume_multiplier, 0.0f, 1.0f);
}

void RegisterSettingsData() {
    using D = ZUVSettingsData;
    // The list follows the member order of the struct, and a new option needs both a member there
    // and a line here. Stored spellings such as "asssetbundle_pathes" have to stay as they are.
    // The constant kStartUpScene is not a stored value and so has no entry. No range is given for
    // custom_global_assets_version, because PathInfo::kNoVersion, the largest 32-bit value, is a
    // legal setting.
    TypeRegistry::RegisterRecord<D>("ZUVSettingsData")
        .Field("android_policy_url", &D::android_policy_url)
        .Field("ios_policy_url", &D::ios_policy_url)
        .Field("android_terms_url", &D::android_terms_url)
        .Field("ios_terms_url", &D::ios_terms_url)
        .Field("click_btn_sound", &D::click_btn_sound)
        .Field("audio_controller_debug", &D::audio_controller_debug)
        .Field("audio_standard_lang", &D::audio_standard_lang)
        .Field("audio_groups", &D::audio_groups)
        .Field("scene_loader_debug", &D::scene_loader_debug)
        .Field("transition_duration", &D::transition_duration, 0.0f, kLongestTransition)
        .Field("first_scene_name", &D::first_scene_name)
        .Field("video_player_scene_name", &D::video_player_scene_name)
        .Field("splash_video_path", &D::splash_video_path)
        .Field("transition_method", &D::transition_method)
        .Field("available_languages", &D::available_languages)
        .Field("localized_local_storage", &D::localized_local_storage)
        .Field("locale_text_format", &D::locale_text_format)
        .Field("localized_text_path", &D::localized_text_path)
        .Field("asset_bundle_storage_enabled", &D::asset_bundle_storage_enabled)
        .Field("global_bundle_storage_path", &D::global_bundle_storage_path)
        .Field("custom_global_assets_version", &D::custom_global_assets_version)
        .Field("asset_bundle_request_timeout", &D::asset_bundle_request_timeout, 0, kLongestRequest)
        .Field("asssetbundle_pathes", &D::asssetbundle_pathes)
        .Field("interstitial_ad_startup_delay", &D::interstitial_ad_startup_delay)
        .Field("experimental_logic", &D::experimental_logic)
        .Field("portrait_orientation_only", &D::portrait_orientation_only)
        .Field("static_awake_initialization", &D::static_awake_initialization)
        .Field("resized_capture_hotkey", &D::resized_capture_hotkey)
        .Field("locking_capture_aspects", &D::locking_capture_aspects)
        .Field("hidden_menu_access_code", &D::hidden_menu_access_code);
}

void RegisterEditorSettingsData() {
    using E = EditorZUVSettingsData;
    // As with the settings record, the names are the stored format; kAssetPath is a constant and
    // is left out.
    TypeRegistry::RegisterRecord<E>("EditorZUVSettingsData")
        .Field("always_local_url_in_editor", &E::always_local_url_in_editor)
        .Field("project_visualisation", &E::project_visualisation)
        .Field("check_version_prototype", &E::check_version_prototype)
        .Field("allow_asset_bundles_in_editor", &E::allow_asset_bundles_in_editor)
        .Field("path_buffer_bundles", &E::path_buffer_bundles)
        .Field("path_reses_assetbundles", &E::path_reses_assetbundles)
        .Field("name_multilanguage_sounds_folder", &E::name_multilanguage_sounds_folder)
        .Field("name_nonlanguage_sounds_folder", &E::name_nonlanguage_sounds_folder)
        .Field("cis_application_name", &E::cis_application_name)
        .Field("path_game_folder", &E::path_game_folder)
        .Field("target_editor_platform", &E::target_editor_platform)
        .Field("android_keystore_path", &E::android_keystore_path)
        .Field("android_keystore_enter_pass", &E::android_keystore_enter_pass)
        .Field("android_keystore_alias_pass", &E::android_keystore_alias_pass);
}

void RegisterComponents() {
    TypeRegistry::RegisterComponent<ObsoletedTemplateComponent>("ObsoletedTemplateComponent")
        .Field("comment", &ObsoletedTemplateComponent::comment);
    // OnStart is registered by name because content binds to it. ObsoletedTemplateComponent needs
    // no such entry, since its Start overrides a virtual method of the engine's component.
    TypeRegistry::RegisterComponent<DestroyWithDelay>("DestroyWithDelay")
        .Field("seconds", &DestroyWithDelay::seconds)
        .Method("OnStart", &DestroyWithDelay::OnStart);
}

}  // namespace

// Runs again on each ZUVSettings::Load, not just once at start-up, so whatever is added here must
// tolerate being repeated.
void RegisterSettingsTypes() {
    RegisterNestedRecords();
    RegisterSettingsData();
    RegisterEditorSettingsData();
    RegisterComponents();
    // Names older stored data uses for the same records.
    TypeRegistry::Alias("Linker.EditorZUVSettingsData", "EditorZUVSettingsData");
    // The old name comes first, then the registered one, which must match the string given to
    // RegisterRecord exactly.
    TypeRegistry::Alias("Linker.ProjectSettingsContainer", "ZUVSettingsData");
}

}  // namespace ZUV
