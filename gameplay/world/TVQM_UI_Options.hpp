#pragma once

#include <array>

#include "engine/Button.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Gameplay {

/// A quality indicator of four buttons, one per level from low to ultra: the buttons up to the
/// current level show their normal colour, the others their disabled colour.
class TVQM_UI_Options : public engine::Component {
public:
    /// The level the first frame sets when the player has stored none.
    static constexpr int kDefaultLevel = 2;

    engine::Ref<engine::Button> lowQualityButton;
    engine::Ref<engine::Button> medQualityButton;
    engine::Ref<engine::Button> highQualityButton;
    engine::Ref<engine::Button> ultraQualityButton;

    void Start() override { Def_Quality(); }
    /// Sets the stored level ("QualitySettingsLevel"), else the third, with its expensive
    /// changes, and shows it.
    void Def_Quality();
    /// For a current level of 0 to 3: sets it again with its expensive changes and shows it;
    /// other levels change nothing.
    void CheckQualityButtons();

private:
    /// Colours the buttons of levels 0..level normal and the others disabled.
    void ShowLevel(int level);
    std::array<engine::Button*, 4> Buttons() const;
};

}  // namespace Gameplay
