/*
 * Shows a translated text by key and keeps it current while enabled, with the widget's original
 * text as the fallback.
 */
#include "localization/LanguageTextKey.hpp"

#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {

void LanguageTextKey::OnEnable() {
    Refresh(Language::None);
    LocalizationManager::add_OnLanguageLoaded({this, &LanguageTextKey::Refresh});
}

void LanguageTextKey::OnDisable() { LocalizationManager::remove_OnLanguageLoaded({this, &LanguageTextKey::Refresh}); }

void LanguageTextKey::Refresh(Language) {
    auto* widget = GetComponent<engine::Text>();
    if (!widget) return;
    // Has to come before the widget is overwritten, or a translation would be captured as the
    // fallback.
    if (defaultValue.empty()) defaultValue = widget->text;
    widget->text = LocalizationManager::GetString(text_key, defaultValue);
}

}  // namespace ZUV
