/*
 * Shows the step countdown through the panel that was enabled last, kept in the engine context's
 * state; Instance hands out that panel and SetTimerTime writes the formatted time to it.
 */
#include "gameplay/missions/MissionTimerPanel.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"

namespace RaceMissions {
namespace {

struct MissionTimerPanelState {
    engine::Ref<MissionTimerPanel> instance;
};

MissionTimerPanelState& CurrentMissionTimerPanel() { return engine::Context::Of<MissionTimerPanelState>(); }

// A number as the format "00" writes it: at least two digits, the sign in front.
std::string TwoDigits(long long value) {
    // Padding is done on the absolute value, so the sign goes before the zeros: -1 gives -01, and
    // 100 stays 100.
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

MissionTimerPanel* MissionTimerPanel::Instance() { return CurrentMissionTimerPanel().instance.get(); }

void MissionTimerPanel::OnEnable() { CurrentMissionTimerPanel().instance = this; }

void MissionTimerPanel::ShowPanel(bool show) {
    if (_panelPivot) _panelPivot->gameObject().SetActive(show);
}

void MissionTimerPanel::SetTimerTime(float seconds) {
    if (_text) _text->text = Format(seconds);
}

std::string MissionTimerPanel::Format(float seconds) {
    const double value = seconds;
    const auto minutes = static_cast<long long>(std::floor(value / 60));
    // fmod keeps the sign, so -61 gives minutes -2 and rest -1; 125.9 gives 02:05.
    const auto rest = static_cast<long long>(std::floor(std::fmod(value, 60.0)));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace RaceMissions
