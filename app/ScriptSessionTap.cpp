#include "app/ScriptLine.hpp"
#include "app/ScriptParser.hpp"
#include "app/ScriptSession.hpp"
#include "engine/SceneObject.hpp"

// Taps, as a tester's on the developer menu's hidden spot or a player's on a door: down and up on
// PATH in one frame, N times one frame apart. A UI object takes a finger through the UI hit test;
// a world object the mouse where the main camera shows it.

namespace app {

namespace {
constexpr int kMaxTaps = 100;
}  // namespace

cmd::Action ParseTap(ScriptLine& line) {
    cmd::Tap tap{line.TakePath(), 1};
    if (line.empty()) return tap;
    const std::string count = line.Take("how many taps");
    const auto taps = ScriptLine::Int(count);
    if (!taps || *taps < 1 || *taps > kMaxTaps)
        line.Fail("expected a number of taps from 1 to " + std::to_string(kMaxTaps) + ", not " + ScriptLine::Quoted(count));
    tap.count = *taps;
    return tap;
}

// Each tap goes through the hit test; one that lands elsewhere ends the series with its failed
// check.
ScriptSession::Outcome ScriptSession::Do(const cmd::Tap& command) {
    for (int i = 0; i < command.count && !quit_; ++i) {
        const engine::SceneObject* target = command.path.Find();
        if (target && !target->rect()) {
            if (auto missed = Do(cmd::Point{command.path, true})) return missed;
        } else {
            auto missed = Do(cmd::Press{command.path, true});
            Do(cmd::Press{command.path, false});
            if (missed) return missed;
        }
        RunFrames(1);
    }
    return std::nullopt;
}

}  // namespace app
