/*
 * Holds the quality levels in one QualityState, fetched from Context on each call, and passes each
 * new level index through Clamped before storing it.
 */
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

QualityState& CurrentQualitySettings() { return Context::Of<QualityState>(); }

int Clamped(int index) {
    // An empty list gives -1 here; the max below lifts it to 0, since std::clamp needs low <=
    // high. With six names, 9 becomes 5.
    const int highest = static_cast<int>(CurrentQualitySettings().names.size()) - 1;
    return std::clamp(index, 0, std::max(highest, 0));
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return CurrentQualitySettings().names; }

void QualitySettings::Configure(std::vector<std::string> names, int currentLevel) {
    // Must come first, because Clamped measures the stored list.
    CurrentQualitySettings().names = std::move(names);
    CurrentQualitySettings().current = Clamped(currentLevel);
}

int QualitySettings::GetQualityLevel() { return CurrentQualitySettings().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    auto& state = CurrentQualitySettings();
    state.current = Clamped(index);
    // Applying now also clears what an earlier deferred change left pending.
    state.pending = !applyExpensiveChanges;
}

bool QualitySettings::expensiveChangesPending() { return CurrentQualitySettings().pending; }

}  // namespace engine
