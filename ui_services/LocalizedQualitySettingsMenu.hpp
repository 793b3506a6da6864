#pragma once

#include <string>

#include "foundation/settings/Language.hpp"
#include "ui_services/QualitySettingsMenu.hpp"

namespace ZUV {

/// A quality menu that names the levels in the current language: the level "Very High" reads
/// the table's "quality_very_high", its engine name when the table lacks it. The name follows
/// a language change while the menu is on.
class LocalizedQualitySettingsMenu : public QualitySettingsMenu {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The table key of a level name: "quality_" + the name in lower case, spaces as "_".
    static std::string LevelNameKey(const std::string& engineName);

protected:
    std::string GetLevelName(int level) const override;

private:
    void Refresh(Language any_lang);
};

}  // namespace ZUV
