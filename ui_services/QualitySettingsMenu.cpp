/*
 * Lets the player step through the engine's quality levels. Awake restores the stored level,
 * OnEnable shows the engine's current one, and the buttons go through SetLevel, which updates the
 * display and the preference. The engine itself receives the choice only in OnDisable, so stepping
 * through levels stays cheap.
 */
#include "ui_services/QualitySettingsMenu.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "ui_services/PointerClickHandler.hpp"

namespace ZUV {

using engine::QualitySettings;

void QualitySettingsMenu::Awake() {
    // The highest index, not the number of names: five names give 4. The floor of 0 keeps the
    // clamps below valid when there are no names.
    levelCount = std::max(static_cast<int>(QualitySettings::names().size()) - 1, 0);
    const int current = QualitySettings::GetQualityLevel();
    // A stored level the engine no longer has (fewer levels since) is the nearest one it has.
    const int stored = std::clamp(engine::Prefs::GetInt(settingLevelPref, current), 0, levelCount);
    if (stored != current) QualitySettings::SetQualityLevel(stored, false);
    if (increaseLevel) increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseClicked});
    if (decreaseLevel) decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreaseClicked});
}

// Needs levelCount from Awake, as SetLevel would otherwise clamp every level to 0.
void QualitySettingsMenu::OnEnable() { SetLevel(QualitySettings::GetQualityLevel()); }

void QualitySettingsMenu::OnDisable() { QualitySettings::SetQualityLevel(targetLevel, true); }

void QualitySettingsMenu::OnDestroy() {
    if (increaseLevel) increaseLevel->click -= {this, &QualitySettingsMenu::IncreaseClicked};
    if (decreaseLevel) decreaseLevel->click -= {this, &QualitySettingsMenu::DecreaseClicked};
}

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = std::clamp(level, 0, levelCount);
    // With a single level the bar is full.
    const float fill = levelCount > 0 ? static_cast<float>(targetLevel) / levelCount : 1.0f;
    // Level 2 with a levelCount of 4 fills the bar to 0.5.
    if (fillProgress) fillProgress->anchorMax = {fill, 1.0f};
    if (levelName) levelName->text = GetLevelName(targetLevel);
    engine::Prefs::SetInt(settingLevelPref, targetLevel);
    NextFrameCall::SavePrefs();
}

void QualitySettingsMenu::IncreaseLevel() {
    if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
    if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    const auto& names = QualitySettings::names();
    // An index outside the engine's list gives an empty name instead of reading past the end.
    return level >= 0 && level < static_cast<int>(names.size()) ? names[level] : std::string();
}

}  // namespace ZUV
