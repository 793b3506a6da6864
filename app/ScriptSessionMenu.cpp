#include "app/ScriptLine.hpp"
#include "app/ScriptParser.hpp"
#include "app/ScriptSession.hpp"

// A tester's taps, as on the developer menu's hidden spot: a finger down and up on PATH in one
// frame, N times one frame apart.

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

// Each tap goes through the hit test as a finger would; one that lands elsewhere ends the
// series with the press's failed check.
ScriptSession::Outcome ScriptSession::Do(const cmd::Tap& command) {
    for (int i = 0; i < command.count && !quit_; ++i) {
        if (auto missed = Do(cmd::Press{command.path, true})) {
            Do(cmd::Press{command.path, false});
            return missed;
        }
        Do(cmd::Press{command.path, false});
        RunFrames(1);
    }
    return std::nullopt;
}

}  // namespace app
