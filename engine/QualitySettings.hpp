#pragma once

#include <string>
#include <vector>

namespace engine {

/// The graphics quality levels: an ordered list of named levels, one of them current.
/// Changing the level may defer its expensive changes (anti-aliasing, shadow maps), which
/// the next change that applies them catches up on. Tests and the app set the levels.
/// Main thread only.
class QualitySettings {
public:
    /// The level names, lowest first (by default "Very Low" … "Ultra", six levels).
    static const std::vector<std::string>& names();
    /// Replaces the levels; the current level is clamped into the new list.
    static void Configure(std::vector<std::string> names, int currentLevel);

    /// The index of the current level.
    static int GetQualityLevel();
    /// Makes `index` (clamped to the levels) current; without `applyExpensiveChanges` those
    /// changes stay pending.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    /// A level was set without its expensive changes and none has applied them since.
    static bool expensiveChangesPending();
};

}  // namespace engine
