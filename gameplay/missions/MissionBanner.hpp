#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"

namespace RaceMissions {

/// A short message across the driving screen at a mission's moments: started, a step reached,
/// completed (with its reward, "+150") and failed. `_panel` shows for `_seconds` of game time.
class MissionBanner : public engine::Component {
public:
    enum class Moment { started, stepReached, completed, failed };

    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::Text> _text;
    float _seconds = 2;

    /// The banner enabled last, or null once it is gone.
    static MissionBanner* Instance();
    /// Shows `moment` on the banner enabled last, if any; `reward` counts when completed.
    static void Announce(Moment moment, int reward = 0);
    /// The localized text for `moment`: "mission_banner_…", then "  +REWARD" when there is one.
    static std::string Text(Moment moment, int reward);

    /// Shows `text` for `_seconds`, from now.
    void Show(const std::string& text);

    void OnEnable() override;
    /// A banner left behind (the screen switched away) is not shown again later.
    void OnDisable() override;
    void Update() override;

private:
    float left_ = 0;
};

}  // namespace RaceMissions
