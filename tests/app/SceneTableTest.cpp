/*
 * Plays short scripts to check that a scene named only in scenes.json can be reached, and that a
 * faulty table is reported without stopping the session. SetUp writes the table and three scenes,
 * and a test may rewrite a file before it plays. The table has two parts: a list that gives scenes
 * their build index, and values that give names the numbers scene fields hold. Scripts run through
 * Check, which compares the exit code and pieces of the output, or through Play, which leaves its
 * text in `output`.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/SessionFixture.hpp"

namespace {

using zuv::test::SessionCase;

// A race level whose next level and a menu button both lead to "level3", a scene the game's code
// does not name: the scene table and the scene file are all it takes.
// `text` as a quoted word of a script says it.
std::string Quoted(const std::string& text) {
    std::string quoted;
    // Turns got "x" into got \"x\", so the quotes inside do not end the script's word early. A
    // backslash is copied as it is, so the text must hold none.
    for (char c : text) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted;
}

class SceneTableTest : public zuv::test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // level3 has the value 24 but sits at index 3 of the scene list, so a mix-up of the two
        // numberings shows.
        WriteTable(R"({"level3": 24})");
        Write("scenes/level2.json", R"({ "objects": [
  { "name": "Race", "components": [ { "type": "RaceLoop", "id": "race",
      "fields": { "_nextLevel": "level3", "_checkpoints": ["finish"] } } ] },
  { "name": "Finish", "components": [ { "type": "RaceCheckpoint", "id": "finish" } ] },
  { "name": "Next", "components": [ { "type": "Button", "fields": {
      "onClick": [ { "target": "race", "method": "RaceLoop.Button_NextLevel" } ] } } ] } ] })");
        Write("scenes/Menu3.json", R"({ "objects": [
  { "name": "Go", "components": [ { "type": "GoToSceneButton", "fields": { "target": "level3" } } ] },
  { "name": "Back", "components": [ { "type": "SwitchBackToScene", "fields": { "target_scene": 1 } } ] } ] })");
        Write("scenes/level3.json", R"({ "objects": [ { "name": "Level3Root" } ] })");
    }

    void WriteTable(const std::string& values) {
        // `values` goes in as raw JSON, which lets a test pass a wrong shape such as []. The scene
        // list does not change, so level3 keeps build index 3.
        Write("scenes.json", R"({"scenes": ["Lobby", "level2", "Menu3", "level3"], "values": )" + values + "}");
    }
};

TEST_F(SceneTableTest, ANewLevelIsALineInTheTableAndASceneFile) {
    // The run until lines count as checks too: four of them and four expects give the 8 passed.
    Check({{R"(start
switch level2
run until scene level2 timeout 5s
run 1s
expect field Race RaceLoop._nextLevel level3
click Next
run until scene level3 timeout 5s
expect log "Loaded scene level3 (build index 3"
run 1s
switch Menu3
run until scene Menu3 timeout 5s
run 1s
expect field Go GoToSceneButton.target level3
click Go
run until scene level3 timeout 5s
expect no-log "Error:"
)",
            0,
            {"ok 5: expect field Race RaceLoop._nextLevel level3", "ok 7: run until scene level3", "ok 8: expect log",
             "ok 15: run until scene level3", "8 passed, 0 failed"}}});
}

// The code's own names keep their numbers whatever the table says; each fault of the table is
// one error line naming its place, and the rest of the table still counts.
TEST_F(SceneTableTest, FaultsOfTheTableAreNamedAndTheCodesValuesHold) {
    struct Case {
        const char* values;
        std::string error;
    };
    // Every row keeps the good level3 entry beside one fault, so the check on Go shows that a bad
    // neighbour does not take it down.
    const std::vector<Case> cases{
        {R"({"level3": 24, "MainMenu": 7})",
         "Error: scenes.json: /values/MainMenu: the game's code numbers \"MainMenu\" 1, not 7"},
        {R"({"level3": 24, "Lobby": 1})", "Error: scenes.json: /values/Lobby: 1 is \"MainMenu\" in the game's code"},
        {R"({"level3": 24, "level9": 24})", "Error: scenes.json: /values/level9: 24 is already \"level3\""},
        {R"({"level3": 24, "level9": "x"})", "Error: scenes.json: /values/level9: expected a whole number, got \"x\""},
        {R"({"level3": 24, "level9": 1e10})",
         "Error: scenes.json: /values/level9: not a whole number within the field's range"},
        {R"({"level3": 24, "../level9": 30})", "Error: scenes.json: /values: not a scene name: \"../level9\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        WriteTable(c.values);
        // set field is not counted as a check, so the 5 passed are one run until, three fields and
        // one log line.
        EXPECT_EQ(Play(R"(start
switch Menu3
run until scene Menu3 timeout 5s
expect field Go GoToSceneButton.target level3
set field Go GoToSceneButton.target MainMenu
expect field Go GoToSceneButton.target MainMenu
expect field Back SwitchBackToScene.target_scene MainMenu
expect log ")" + Quoted(c.error) +
                       "\"\n"),
                  0)
            << output;
        EXPECT_THAT(output, ::testing::HasSubstr("5 passed, 0 failed"));
    }
    // Values of the wrong shape leave no level3 at all, so the menu's own field becomes a second
    // error, yet the session still ends with 0.
    WriteTable("[]");
    EXPECT_EQ(Play(R"(start
switch Menu3
run until scene Menu3 timeout 5s
expect log "Error: scenes.json: /values: expected an object of scene names and numbers"
expect log "Error: scenes/Menu3.json: Go: GoToSceneButton.target: not a scene of the scene values in scenes.json: \"level3\""
)"),
              0)
        << output;
}

TEST_F(SceneTableTest, ASceneFieldNamingNoListedSceneIsAContentError) {
    // The 3 is level3's place in the scene list but not a scene value, so that field reads None,
    // while 24 written as a number does resolve to level3. Content errors are only logged, so the
    // exit code stays 0.
    Write("scenes/Menu3.json", R"({ "objects": [
  { "name": "Go", "components": [ { "type": "GoToSceneButton", "fields": { "target": "level33" } } ] },
  { "name": "Back", "components": [ { "type": "SwitchBackToScene", "fields": { "target_scene": 3 } } ] },
  { "name": "Race", "components": [ { "type": "RaceLoop", "fields": { "_nextLevel": 24 } } ] } ] })");
    Check({{R"(start
switch Menu3
run until scene Menu3 timeout 5s
expect field Go GoToSceneButton.target None
expect field Back SwitchBackToScene.target_scene None
expect field Race RaceLoop._nextLevel level3
expect log "Error: scenes/Menu3.json: Go: GoToSceneButton.target: not a scene of the scene values in scenes.json: \"level33\""
expect log "Error: scenes/Menu3.json: Back: SwitchBackToScene.target_scene: not a scene of the scene values in scenes.json: 3"
)",
            0,
            {"6 passed, 0 failed"}}});
}

}  // namespace
