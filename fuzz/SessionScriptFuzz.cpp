// Feeds arbitrary bytes to zuv-game's session scripts: a script the parser takes is played on
// the shipped content, unless it would run for long. A malformed or hostile script must end
// with a status, never crash.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/GameApp.hpp"
#include "app/ScriptParser.hpp"
#include "app/ScriptSession.hpp"

namespace {

constexpr std::int64_t kMostFrames = 600;  // keeps one input to a fraction of a second

// The frames a script asks for at most.
std::int64_t Frames(const app::ParsedScript& script) {
    std::int64_t frames = 0;
    for (const auto& command : script.commands)
        std::visit(
            [&](const auto& action) {
                using T = std::decay_t<decltype(action)>;
                if constexpr (std::is_same_v<T, app::cmd::Run>) frames += action.duration.Frames(60);
                if constexpr (std::is_same_v<T, app::cmd::RunUntil>) frames += action.timeout.Frames(60);
            },
            command.action);
    return frames;
}

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ParsedScript script = app::ScriptParser::Parse(text);
    if (!script.errors.empty() || Frames(script) > kMostFrames) return 0;
    static const auto content = app::GameApp::FindContent("/proc/self/exe");
    app::GameOptions options;
    options.content = *content;
    NullBuffer discard;
    std::ostream out(&discard);
    app::ScriptSession(options, out).Play(text);
    return 0;
}
