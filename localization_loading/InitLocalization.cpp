/*
 * Connects the settings to the localization manager at start-up. Init installs the text loader and
 * then the resources store; the manager calls back into LoadLanguageText, which starts a loadable
 * that reports its table to the manager's result handler.
 */
#include "localization_loading/InitLocalization.hpp"

#include <memory>

#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "localization/LocalizationManager.hpp"
#include "localization/LocalizationResources.hpp"
#include "localization_loading/LoadableLangText.hpp"

namespace ZUV {

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    if (ZUVSettings::settings().asset_bundle_storage_enabled) return;
    // Set before Initialize, so that a load started from there already finds this loader.
    LocalizationManager::set_TextLoader(&InitLocalization::LoadLanguageText);
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>());
}

void InitLocalization::LoadLanguageText(Language lang) {
    const auto& settings = ZUVSettings::settings();
    // Must be owned by a shared_ptr: the loadable calls shared_from_this when its load begins.
    auto loadable = std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                       &LocalizationManager::ResultLoadTextHandler, lang);
    loadable->LoadOnZeroScene();
}

}  // namespace ZUV
