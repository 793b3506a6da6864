/*
 * Puts the text of a fixed key on the object's text widget while enabled. Refresh ignores its
 * argument, so OnEnable can pass None.
 */
#include "localization/LanguageText.hpp"

#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {

void LanguageText::OnEnable() {
    Refresh(Language::None);
    LocalizationManager::add_OnLanguageLoaded({this, &LanguageText::Refresh});
}

void LanguageText::OnDisable() { LocalizationManager::remove_OnLanguageLoaded({this, &LanguageText::Refresh}); }

void LanguageText::Refresh(Language) {
    if (auto* widget = GetComponent<engine::Text>())
        widget->text = LocalizationManager::GetString(engine::EnumToString(alias));
}

}  // namespace ZUV
