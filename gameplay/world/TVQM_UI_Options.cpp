/*
 * Keeps the engine's quality level and the four-button indicator in step. Start applies the stored
 * or default level through Def_Quality, and CheckQualityButtons redraws after the level was
 * changed elsewhere. Both end in ShowLevel, which relies on Buttons listing the buttons in level
 * order.
 */
#include "gameplay/world/TVQM_UI_Options.hpp"

#include <algorithm>

#include "engine/Graphic.hpp"
#include "engine/Prefs.hpp"
#include "engine/QualitySettings.hpp"
#include "ui_services/QualitySettingsMenu.hpp"

namespace Gameplay {

using engine::QualitySettings;

void TVQM_UI_Options::Def_Quality() {
    // The player's stored choice wins over the default, within the levels the engine has.
    const int highest = std::max(static_cast<int>(QualitySettings::names().size()) - 1, 0);
    const char* key = ZUV::QualitySettingsMenu::settingLevelPref;
    // Clamping keeps a stored level usable when the engine has fewer: with three levels, a stored
    // 5 becomes 2.
    const int level = engine::Prefs::HasKey(key) ? std::clamp(engine::Prefs::GetInt(key), 0, highest) : kDefaultLevel;
    QualitySettings::SetQualityLevel(level, true);
    // Shows the level the engine reports, which need not be the one asked for.
    ShowLevel(QualitySettings::GetQualityLevel());
}

void TVQM_UI_Options::CheckQualityButtons() {
    const int level = QualitySettings::GetQualityLevel();
    if (level < 0 || level > 3) return;
    QualitySettings::SetQualityLevel(level, true);
    ShowLevel(level);
}

void TVQM_UI_Options::ShowLevel(int level) {
    const auto buttons = Buttons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        engine::Button* button = buttons[i];
        if (!button || !button->targetGraphic) continue;
        // Level 2 gives buttons 0, 1 and 2 their normal colour and button 3 its disabled one.
        button->targetGraphic->color = i <= level ? button->colors.normalColor : button->colors.disabledColor;
    }
}

std::array<engine::Button*, 4> TVQM_UI_Options::Buttons() const {
    return {lowQualityButton.get(), medQualityButton.get(), highQualityButton.get(), ultraQualityButton.get()};
}

}  // namespace Gameplay
