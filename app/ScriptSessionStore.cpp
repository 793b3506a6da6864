/*
 * Lets a script choose how the review and update plug-ins will answer. The parser looks the two
 * words up in a nested table, plug-in first and then answer, and yields one flat Answer value. Do
 * maps that value to the plug-in's own enumeration and programs it, without giving a verdict.
 */
#include "app/ScriptSessionStore.hpp"

#include <map>
#include <string_view>

#include "app/ScriptLine.hpp"
#include "app/ScriptSession.hpp"
#include "platform/java/ReviewPlugin.hpp"
#include "platform/java/UpdatePlugin.hpp"

// The phone's review and update plug-ins as a tester sets them up.

namespace app {

cmd::Action ParseBridge(ScriptLine& line) {
    using Answer = cmd::Bridge::Answer;
    // The inner maps keep answers apart by plug-in, so "bridge review skip" is refused. The
    // string_view keys point at literals, which live as long as the program.
    static const std::map<std::string_view, std::map<std::string_view, Answer>> kAnswers = {
        {"review", {{"shown", Answer::ReviewShown}, {"failed", Answer::ReviewFailed}}},
        {"update", {{"skip", Answer::UpdateSkip}, {"download", Answer::UpdateDownload}, {"installed", Answer::UpdateInstalled}}},
    };
    const std::string plugin = line.Take("review or update");
    const auto answers = kAnswers.find(plugin);
    if (answers == kAnswers.end()) line.Fail("expected bridge review|update, got " + ScriptLine::Quoted(plugin));
    const std::string word = line.Take("an answer");
    const auto answer = answers->second.find(word);
    if (answer == answers->second.end()) {
        std::string names;
        // The map is sorted, so the message lists the update answers as download|installed|skip,
        // not in the order written above.
        for (const auto& [name, _] : answers->second) names += (names.empty() ? "" : "|") + std::string(name);
        line.Fail("expected bridge " + plugin + " " + names + ", got " + ScriptLine::Quoted(word));
    }
    cmd::Bridge bridge{answer->second, 0};
    // Download alone takes a further word, its size; the other answers leave bytes at 0. "bridge
    // update download 5000" gives bytes 5000, and a size of 0 fails.
    if (bridge.answer == Answer::UpdateDownload) {
        const std::string bytes = line.Take("the update's size in bytes");
        const auto size = ScriptLine::Int(bytes);
        if (!size || *size <= 0) line.Fail("the update's size is a whole number above 0, got " + ScriptLine::Quoted(bytes));
        bridge.bytes = *size;
    }
    return bridge;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Bridge& command) {
    using platform::java::ReviewPlugin;
    using platform::java::UpdatePlugin;
    using Answer = cmd::Bridge::Answer;
    // A new Answer needs a case here as well as a table entry; without a case it would parse and
    // then do nothing.
    switch (command.answer) {
        case Answer::ReviewShown: ReviewPlugin::Program(ReviewPlugin::Answer::Shown); break;
        case Answer::ReviewFailed: ReviewPlugin::Program(ReviewPlugin::Answer::Failed); break;
        case Answer::UpdateSkip: UpdatePlugin::Program(UpdatePlugin::Answer::Skip); break;
        case Answer::UpdateDownload: UpdatePlugin::Program(UpdatePlugin::Answer::Download, command.bytes); break;
        case Answer::UpdateInstalled: UpdatePlugin::Program(UpdatePlugin::Answer::Install); break;
    }
    return std::nullopt;
}

}  // namespace app
