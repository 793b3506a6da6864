/*
 * Plays the examples of docs/content.md as real content, so the documentation fails a test when
 * the game no longer accepts it. SetUp copies the shipped content into the fixture's folder, adds
 * the documented car, level and mission, and edits the lists that refer to them. Each test then
 * hands a session script to the fixture's Check, with the status and the "ok N:" lines it expects,
 * where N is a line number of the script.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/SessionFixture.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The JSON block of docs/content.md that follows "<!-- example: NAME -->".
std::string Example(const std::string& name) {
    // Two steps up from ZUV_TEST_CONTENT lie both docs and content; SetUp climbs the same way for
    // the copy.
    const fs::path docs = fs::path(ZUV_TEST_CONTENT).parent_path().parent_path() / "docs/content.md";
    const std::string text = zuv::test::EngineFixture::ReadFile(docs);
    const std::size_t marker = text.find("<!-- example: " + name + " -->");
    if (marker == std::string::npos) throw std::runtime_error("docs/content.md has no example " + name);
    // The search starts at the marker, so blocks of earlier examples are passed over. 8 is the
    // length of "```json\n": three backticks, four letters and the line end, which puts start on
    // the block's first character.
    const std::size_t start = text.find("```json\n", marker) + 8;
    return text.substr(start, text.find("```", start) - start);
}

// The shipped game with the documented new car (first in the catalogue, so the garage and the
// races drive it), the new mission in the city and the new five-gate level in the scene list.
class ComposedContentTest : public zuv::test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Must come before the writes and edits below, since it overwrites files of the same name.
        // Without overwrite_existing the copy would throw on a file that is already there.
        fs::copy(fs::path(ZUV_TEST_CONTENT).parent_path().parent_path() / "content", root_,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Write("resources/Cars/Car_van.template.json", Example("resources/Cars/Car_van.template.json"));
        Write("scenes/level3.json", Example("scenes/level3.json"));
        Edit("scenes.json", [](json& list) { list["scenes"].push_back("level3"); });
        // Changes entry 0 in place, so the rest of that entry stays as shipped. The value matches
        // the template's path below resources, without its ending.
        Edit("resources/SO/Trakon_DemoVehicles.asset.json",
             [](json& catalogue) { catalogue["vehileContainerDatas"][0]["vehicle"] = "Cars/Car_van"; });
        Edit("scenes/City.json", [](json& city) {
            for (json& root : city["objects"])
                if (root["name"] == "Missions") {
                    // The mission is needed in two places: as a child object, and by its id in the
                    // list of the first component of Missions. That component is found by
                    // position, so reordering the components in City.json breaks this step.
                    root["children"].push_back(json::parse(Example("Missions/Mission_Delivery")));
                    root["components"][0]["fields"]["missionWaitToStart"].push_back("delivery");
                }
        });
    }

    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        // Reads, changes and writes back the whole document; text that is not JSON makes the parse
        // throw, which fails the test.
        json document = json::parse(zuv::test::EngineFixture::ReadFile(root_ / file));
        change(document);
        Write(file, document.dump());
    }
};

// The van drives off the start, and the race counts its five gates in order to the win.
TEST_F(ComposedContentTest, TheNewCarDrivesTheNewLevelThroughItsFiveGates) {
    std::string script = R"(run until scene MainMenu timeout 5s
run 1s
switch level3
run until scene level3 timeout 10s
run 1s
expect no-log ".json: "
expect log "InitCheckpoint [ 4] [ finish : True"
expect text Checkpoints/Checkpoint_0/Label/Text "Start"
expect text Checkpoints/Checkpoint_3/Label/Text "Checkpoint #3"
expect text Checkpoints/Checkpoint_4/Label/Text "Finish"
expect near Car_van Race/StartPoint 1
drive throttle 1 steer 0 for 2s
expect field Race RaceLoop._currentCheckpoint 1
)";
    for (int gate = 1; gate < 5; ++gate)
        script += "place Car_van near Checkpoints/Checkpoint_" + std::to_string(gate) +
                  " 3\ndrive throttle 1 steer 0 for 1s\nexpect field Race RaceLoop._currentCheckpoint " +
                  std::to_string(gate + 1) + "\n";
    script += "expect active Canvas/WinPanel true\n";
    Check({{script.c_str(), 0, {"ok 11:", "ok 13:", "ok 25:", "ok 26:"}}});
}

// The new mission's marker stands where it says, and its step leads to its own target.
TEST_F(ComposedContentTest, TheNewMissionsStepLeadsToItsOwnTarget) {
    Check({{R"(run until scene MainMenu timeout 5s
run 1s
click Canvas/PlayButton
run until scene City timeout 10s
run 1s
click Canvas/SelectUI/ShopButton
run 2 frames
expect no-log ".json: "
place Garage/@CarSelectionState.currentCar near Missions/Mission_Delivery/Marker 4.9
run 2 frames
click Canvas/MissionButton
run 5 frames
expect field Missions/Mission_Delivery MissionBase.isActive true
expect near Missions/Mission_Delivery/Marker Missions/Mission_Delivery/Step_1/Target 0.01
expect active Canvas/MissionTimer/Pivot true
place Garage/@CarSelectionState.currentCar near Missions/Mission_Delivery/Step_1/Target 0
run 10 frames
expect log "> On  MissionStep end : Step_1"
expect prefs RACE_COINS_PATH 75
)",
            0,
            {"ok 13:", "ok 14:", "ok 15:", "ok 18:", "ok 19:"}}});
}

}  // namespace
