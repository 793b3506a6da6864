#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"

namespace {

using ::testing::HasSubstr;

// The shipped session's check of the back key during a change must be able to fail: with the
// press while leaving "level1" heard (its handler called), the session fails at that check.
TEST(Level1AndBackTest, FailsWhenTheBackKeyIsHeardDuringTheChange) {
    const auto content = app::GameApp::FindContent({});
    ASSERT_TRUE(content);
    std::ifstream in(*content / "sessions" / "Level1AndBack.session");
    std::stringstream script;
    script << in.rdbuf();
    std::string text = script.str();
    const std::string press = "key Escape                       # pressed while leaving \"level1\"";
    const auto at = text.find(press);
    ASSERT_NE(at, std::string::npos) << "the press while leaving \"level1\" is marked";
    text.replace(at, press.size(), "call BackKey RaceBackKey.Action");

    app::GameOptions options;
    options.content = *content;
    std::ostringstream out;
    EXPECT_EQ(app::ScriptSession(options, out).Play(text), app::ScriptSession::kFailed);
    EXPECT_THAT(out.str(), HasSubstr("FAIL 32: expected no line containing \"next transition is impossible\" after the "
                                     "last expected one"));
}

}  // namespace
