#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"
#include "gameplay/race/RaceLoop.hpp"

namespace Race {

/// The race's numbers on screen: the gates collected of all ("3/6") and the race time while
/// racing, the reward and the race time on the win panel. Written every frame from `_race`.
class RaceHud : public engine::Component {
public:
    engine::Ref<RaceLoop> _race;
    engine::Ref<engine::Text> _checkpointsText, _timeText;
    engine::Ref<engine::Text> _rewardText, _winTimeText;

    /// Minutes, seconds and tenths, rounded down: 65.37 → "01:05.3".
    static std::string FormatTime(float seconds);

    void LateUpdate() override;
};

}  // namespace Race
