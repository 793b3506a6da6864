/*
 * Checks how the parser turns bridge lines into commands with an answer and a byte count, and
 * which message it gives for a malformed line. Only parsing runs here, with no session or game, so
 * the checks read the parsed script's commands and errors directly.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptParser.hpp"

namespace {

namespace cmd = app::cmd;
using app::ParsedScript;
using app::ScriptParser;
using Answer = cmd::Bridge::Answer;

TEST(ScriptSessionStore, BridgeLinesProgramTheReviewAndUpdatePluginsBeforeOrAfterTheStart) {
    // Each line becomes one command, start included, so start takes index 2 and the bridge lines
    // sit at 0, 1, 3, 4 and 5.
    const ParsedScript script = ScriptParser::Parse(
        "bridge review failed\nbridge update download 5000\nstart\nbridge review shown\nbridge update skip\n"
        "bridge update installed");
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().what();
    struct Case {
        std::size_t index;
        Answer answer;
        int bytes;
    };
    // Answers without a size must leave bytes at 0; only the download line sets it, here to 5000.
    for (const Case& c : {Case{0, Answer::ReviewFailed, 0}, Case{1, Answer::UpdateDownload, 5000},
                          Case{3, Answer::ReviewShown, 0}, Case{4, Answer::UpdateSkip, 0},
                          Case{5, Answer::UpdateInstalled, 0}}) {
        const auto& bridge = std::get<cmd::Bridge>(script.commands.at(c.index).action);
        EXPECT_EQ(bridge.answer, c.answer) << c.index;
        EXPECT_EQ(bridge.bytes, c.bytes) << c.index;
    }
}

TEST(ScriptSessionStore, AMalformedBridgeLineNamesWhatIsWrong) {
    struct Fault {
        const char* line;
        const char* message;
    };
    for (const Fault& fault : {Fault{"bridge", "expected review or update"},
                               Fault{"bridge vibration on", "expected bridge review|update, got \"vibration\""},
                               Fault{"bridge review", "expected an answer"},
                               Fault{"bridge review maybe", "expected bridge review failed|shown, got \"maybe\""},
                               Fault{"bridge update later", "expected bridge update download|installed|skip"},
                               Fault{"bridge update download", "expected the update's size in bytes"},
                               Fault{"bridge update download 0", "the update's size is a whole number above 0"},
                               Fault{"bridge update download 1.5", "the update's size is a whole number above 0"},
                               Fault{"bridge update skip now", "unexpected \"now\""}}) {
        SCOPED_TRACE(fault.line);
        const ParsedScript script = ScriptParser::Parse(fault.line);
        // Ends the test before errors[0] is read if parsing reported nothing, and holds the parser
        // to one error per bad line.
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_THAT(script.errors[0].what(), ::testing::HasSubstr(fault.message));
    }
}

}  // namespace
