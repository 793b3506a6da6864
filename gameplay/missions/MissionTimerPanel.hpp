#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"

namespace RaceMissions {

/// The countdown of a running mission step.
class MissionTimerPanel : public engine::Component {
public:
    engine::Ref<engine::Transform> _panelPivot;
    engine::Ref<engine::Text> _text;

    /// The panel enabled last, or null once it is gone.
    static MissionTimerPanel* Instance();

    void ShowPanel(bool show);
    /// Shows "{0:00}:{1:00}": whole minutes rounded down, then the whole seconds of the
    /// remainder with the sign of `seconds` (75.5 → "01:15", -1 → "-01:-01").
    void SetTimerTime(float seconds);
    /// The text SetTimerTime shows.
    static std::string Format(float seconds);

    void OnEnable() override;
};

}  // namespace RaceMissions
