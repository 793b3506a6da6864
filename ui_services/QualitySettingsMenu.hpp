#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"
#include "ui_services/UiServicesFwd.hpp"

namespace ZUV {

/// Chooses the graphics quality level: a name, a bar filled to the level, and buttons one
/// level up and down. The choice is stored under "QualitySettingsLevel" at once and becomes
/// the engine's level, with its expensive changes, when the menu is switched off.
class QualitySettingsMenu : public engine::Component {
public:
    /// The preferences key of the chosen level.
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    engine::Ref<engine::Text> levelName;
    /// Filled to the level: its anchor maximum's x is level / levelCount.
    engine::Ref<engine::UiRect> fillProgress;
    engine::Ref<PointerClickHandler> increaseLevel;
    engine::Ref<PointerClickHandler> decreaseLevel;
    /// The chosen level.
    int targetLevel = 0;
    /// The highest level index.
    int levelCount = 0;

    /// Applies the stored level (within the engine's levels) without its expensive changes and
    /// listens to the two buttons.
    void Awake() override;
    /// Shows the engine's current level.
    void OnEnable() override;
    /// Makes the chosen level the engine's, with its expensive changes.
    void OnDisable() override;
    void OnDestroy() override;

    /// Chooses `level` (clamped to 0..levelCount), shows and stores it.
    void SetLevel(int level);
    /// One level up, below the highest.
    void IncreaseLevel();
    /// One level down, above 0.
    void DecreseLevel();

protected:
    /// The engine's name of `level`.
    virtual std::string GetLevelName(int level) const;

private:
    void IncreaseClicked(const engine::PointerEventData&) { IncreaseLevel(); }
    void DecreaseClicked(const engine::PointerEventData&) { DecreseLevel(); }
};

}  // namespace ZUV
