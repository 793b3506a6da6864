#include "engine/QualitySettings.hpp"

#include <algorithm>
#include <utility>

#include "engine/Context.hpp"

namespace engine {
namespace {

struct QualityState {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int current = 2;
    bool pending = false;
};

QualityState& State() { return Context::Of<QualityState>(); }

int Clamped(int index) {
    const int highest = static_cast<int>(State().names.size()) - 1;
    return std::clamp(index, 0, std::max(highest, 0));
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

void QualitySettings::Configure(std::vector<std::string> names, int currentLevel) {
    State().names = std::move(names);
    State().current = Clamped(currentLevel);
}

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    auto& state = State();
    state.current = Clamped(index);
    state.pending = !applyExpensiveChanges;
}

bool QualitySettings::expensiveChangesPending() { return State().pending; }

}  // namespace engine
