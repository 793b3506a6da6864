/*
 * Translates the level names of the quality menu. The base menu asks the virtual GetLevelName each
 * time it shows a level, and the override here looks the engine's name up in the language table. A
 * language load rewrites only the label and leaves the chosen level alone.
 */
#include "ui_services/LocalizedQualitySettingsMenu.hpp"

#include <cctype>

#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {

void LocalizedQualitySettingsMenu::OnEnable() {
    QualitySettingsMenu::OnEnable();
    LocalizationManager::add_OnLanguageLoaded({this, &LocalizedQualitySettingsMenu::Refresh});
}

void LocalizedQualitySettingsMenu::OnDisable() {
    LocalizationManager::remove_OnLanguageLoaded({this, &LocalizedQualitySettingsMenu::Refresh});
    QualitySettingsMenu::OnDisable();
}

std::string LocalizedQualitySettingsMenu::LevelNameKey(const std::string& engineName) {
    std::string key = "quality_";
    for (const char c : engineName)
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string LocalizedQualitySettingsMenu::GetLevelName(int level) const {
    const std::string name = QualitySettingsMenu::GetLevelName(level);
    // The engine name is also the fallback text; the empty name of an out-of-range level is
    // returned without a lookup.
    return name.empty() ? name : LocalizationManager::GetString(LevelNameKey(name), name);
}

void LocalizedQualitySettingsMenu::Refresh(Language) {
    if (levelName) levelName->text = GetLevelName(targetLevel);
}

}  // namespace ZUV
