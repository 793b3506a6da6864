/*
 * Checks how a caught exception is wrapped for the log. CatchedException joins a prefix, the type
 * name without namespace and the message into one text, and cleans up the original stack.
 * Utils::LogException writes that same text and stack as a single log entry.
 */
#include <stdexcept>
#include <string>

#include "engine/Exception.hpp"
#include "foundation/events/CatchedException.hpp"
#include "foundation/utils/Utils.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace zuvtest {

// A caught exception whose stack carries frames without line information.
struct StackedError : engine::Exception {
    StackedError() : engine::Exception("lost") {}
    // Fixed text in place of a real trace, so that the cleaned result can be compared exactly.
    std::string StackTrace() const override {
        return "Load (at <00000000000000000000000000000000>:0)\nRun (at <00000000000000000000000000000000>:0)";
    }
};

}  // namespace zuvtest

namespace {

using ZUV::CatchedException;

class CatchedExceptionTest : public zuv::test::FrameworkFixture {};

TEST_F(CatchedExceptionTest, MessageJoinsPrefixShortTypeNameAndMessage) {
    const engine::ArgumentException argument("bad", "path");
    const std::runtime_error plain("r");
    const zuvtest::StackedError nested;
    // The message part is the caught exception's own text, including the parameter name that
    // ArgumentException adds.
    EXPECT_STREQ(CatchedException("Loadable", argument).what(), "Loadable ArgumentException - bad (Parameter 'path')");
    EXPECT_STREQ(CatchedException("offer", plain).what(), "offer runtime_error - r");
    // An empty prefix still leaves its separating space in front.
    EXPECT_STREQ(CatchedException("", nested).what(), " StackedError - lost");
    EXPECT_EQ(CatchedException("x", nested).InnerTypeName(), "StackedError");
    EXPECT_EQ(CatchedException("x", nested).InnerMessage(), "lost");
}

TEST_F(CatchedExceptionTest, StackTraceIsTheCaughtOnesWithoutPlaceholderLocations) {
    // The bracketed location is cut from both frames together with the space before it, and a
    // closing "^^^" line is added.
    EXPECT_EQ(CatchedException("p", zuvtest::StackedError()).StackTrace(), "Load\nRun\n^^^");
    // A standard exception has no stack to offer, so only the line break and the closing marker
    // remain.
    EXPECT_EQ(CatchedException("p", std::logic_error("no stack")).StackTrace(), "\n^^^");
}

TEST_F(CatchedExceptionTest, LogExceptionWritesOneExceptionEntryWithTheCaughtStack) {
    std::string thrownStack;
    try {
        throw engine::Exception("boom");
    } catch (const std::exception& e) {
        // Taken while the exception is being handled, as the reference for the logged stack below.
        thrownStack = engine::StackTextOf(e);
        ZUV::Utils::LogException(e, "NextFrameCall");
    }
    // Called without a prefix, which gives the same leading space as an empty one.
    ZUV::Utils::LogException(zuvtest::StackedError());
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].type, engine::LogType::Exception);
    EXPECT_EQ(log()[0].message, "NextFrameCall Exception - boom");
    EXPECT_FALSE(thrownStack.empty());
    EXPECT_EQ(log()[0].stack, thrownStack + "\n^^^");  // where it was thrown, not where it was logged
    EXPECT_EQ(log()[1].message, " StackedError - lost");
    EXPECT_EQ(log()[1].stack, "Load\nRun\n^^^");
}

}  // namespace
