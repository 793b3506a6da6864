/*
 * Turns the race's state into text once a frame, after the updates, writing only to the labels
 * that are assigned.
 */
#include "gameplay/race/RaceHud.hpp"

#include <algorithm>
#include <cmath>

namespace Race {
namespace {

std::string RaceHudTwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void RaceHudShow(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

std::string RaceHud::FormatTime(float seconds) {
    // Whole tenths are split by integer division, so no part rounds up by itself: 125.48 s gives
    // 1254 tenths, then 2 min, 5 s and 4, "02:05.4". A negative time shows as zero.
    const auto tenths = static_cast<long long>(std::floor(std::max(seconds, 0.0f) * 10.0f));
    return RaceHudTwoDigits(tenths / 600) + ":" + RaceHudTwoDigits(tenths / 10 % 60) + "." +
           std::to_string(tenths % 10);
}

void RaceHud::LateUpdate() {
    if (!_race) return;
    const std::string time = FormatTime(_race->_raceTime);
    RaceHudShow(_checkpointsText,
                std::to_string(_race->_currentCheckpoint) + "/" + std::to_string(_race->_checkpoints.size()));
    RaceHudShow(_timeText, time);
    RaceHudShow(_rewardText, std::to_string(_race->_reward));
    RaceHudShow(_winTimeText, time);
}

}  // namespace Race
