#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/FieldText.hpp"
#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Script arguments are read with the content's limits: a value nested too deeply is no
// JSON value, so it stays a text (an argument) or fits no field (a setting).
TEST(FieldTextLimits, TooDeepAValueIsATextOrNoValue) {
    const std::string deep = Nested(60000);
    EXPECT_EQ(app::FieldText::ParseAny(deep), nlohmann::json(deep));
    EXPECT_EQ(app::FieldText::Parse(deep, nlohmann::json::array()), std::nullopt);
    EXPECT_EQ(app::FieldText::ParseAny("[1e400]"), nlohmann::json("[1e400]"));
}

struct ScriptCase {
    const char* name;
    std::string script;
    int status;
    std::string output;       // a line of the output holds this
    bool blockStore = false;  // the store's file cannot be opened
};

class BadScript : public ::testing::TestWithParam<ScriptCase> {};

// A hostile script never crashes the game, is answered with a short quote, and progress the
// store could not keep fails the session.
TEST_P(BadScript, EndsWithItsStatusAndAShortReport) {
    const fs::path root = fs::temp_directory_path() / ("zuv-bad-script-" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    if (GetParam().blockStore) fs::create_directories(root / "data" / "prefs.sqlite");
    std::ofstream(root / "bad.session") << GetParam().script;
    zuv::test::ChildProcess game(zuv::test::GameProgram(),
                                 {"--script", (root / "bad.session").string(), "--data-dir", (root / "data").string()});
    const int status = game.Wait();
    fs::remove_all(root);
    EXPECT_EQ(status, GetParam().status) << game.output().substr(0, 4000);
    EXPECT_THAT(game.output(), HasSubstr(GetParam().output)) << game.output().substr(0, 4000);
    EXPECT_LT(game.output().size(), 16u * 1024) << "a bad value is quoted in full";
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, BadScript,
    ::testing::Values(ScriptCase{"SettingNestedTooDeeply", "settings available_languages=" + Nested(60000) + "\n", 2,
                           "error 1: available_languages: not a value of this field: \"[[[["},
                      ScriptCase{
                          "ArgumentNestedTooDeeply",
                          "run until scene MainMenu\ncall Canvas/PlayButton Image.set_fillAmount " + Nested(60000) + "\n",
                          2, "error 2: bad argument for Image.set_fillAmount: expected a number, got \"[[[["},
                      ScriptCase{"ProgressTheStoreCannotKeep", "prefs set RACE_COINS_PATH int 500\nrun 1 frame\n", 1,
                           "FAIL: the preferences were not saved", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
