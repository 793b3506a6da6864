/*
 * Runs app::ContentCheck on a small content folder made from scratch, spoils it with one file at a
 * time, and compares the printed lines and the count of problems. CheckCases supplies the table of
 * bad files, the fixture writes the good folder and turns the printed report into lines, and the
 * one parameterized test checks the folder before and after the bad file goes in. A last test runs
 * the same check over the shipped content.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ContentCheck.hpp"
#include "app/GameApp.hpp"

namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, since opening a stream doesn't. An existing file is replaced,
// which is how a case swaps a good scenes/Menu.json for a bad one.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Holds plain pointers, so a text built at run time must live as long as the tests do; CheckCases
// keeps such texts in static strings.
struct CheckCase {
    const char* name;
    const char* file;  // written into a folder that is otherwise good
    const char* text;
    // Null when the message contains the temporary folder's path, which isn't known while the
    // table is built; the test then puts the line together itself.
    const char* error;  // the one error line the check prints
};

// A scene with a button whose click calls the language panel.
std::string Menu(const std::string& call, const std::string& cameraFields = "{}") {
    // Both parameters are pasted in as raw JSON: call becomes the only element of onClick,
    // cameraFields the camera's whole fields object. Title has an id but no components, so a call
    // can aim at an object that exists and still lacks the component.
    return R"({"objects": [{"name": "Camera", "components": [{"type": "Camera", "fields": )" + cameraFields +
           R"(}]}, {"name": "Canvas", "rect": {}, "children": [
        {"name": "Panel", "id": "panel", "rect": {}, "components": [{"type": "SlidingPanel"}]},
        {"name": "Title", "id": "title", "rect": {}},
        {"name": "Play", "rect": {}, "components": [{"type": "Button", "fields": {"onClick": [)" +
           call + "]}}]}]}]}";
}

const std::string kGoodCall = R"({"target": "panel", "method": "SlidingPanel.ShowMenu"})";

// The static strings come before the table, which takes their c_str(). As ordinary locals they
// would be gone on return and leave the cases pointing at freed text.
const std::vector<CheckCase>& CheckCases() {
    static const std::string unknownOperation = Menu(R"({"target": "panel", "method": "SlidingPanel.Slide"})");
    // ShowMenu is a real operation here, as kGoodCall shows; only the one argument is too many.
    static const std::string wrongArity =
        Menu(R"({"target": "panel", "method": "SlidingPanel.ShowMenu", "args": [1]})");
    static const std::string noComponent = Menu(R"({"target": "title", "method": "SlidingPanel.ShowMenu"})");
    static const std::string unknownField = Menu(kGoodCall, R"({"fieldOfVeiw": 60})");
    // Each file breaks one rule, because the test expects exactly one error. Positions in the
    // messages count from 0: "pickup" is the second vehicle and is reported as
    // vehileContainerDatas[1]. The Level.json case shows that a scene file is checked even when
    // scenes.json doesn't list it.
    static const std::vector<CheckCase> cases{
        {"an unknown operation", "scenes/Menu.json", unknownOperation.c_str(),
         "Error: scenes/Menu.json: Canvas/Play: Button.onClick: call 0 \"SlidingPanel.Slide\": SlidingPanel has no "
         "operation Slide"},
        {"a wrong argument count", "scenes/Menu.json", wrongArity.c_str(),
         "Error: scenes/Menu.json: Canvas/Play: Button.onClick: call 0 \"SlidingPanel.ShowMenu\": takes 0 arguments, "
         "given 1"},
        {"a target without the component", "scenes/Menu.json", noComponent.c_str(),
         "Error: scenes/Menu.json: Canvas/Play: Button.onClick: call 0 \"SlidingPanel.ShowMenu\": 'Title' has no "
         "SlidingPanel"},
        {"an unknown field", "scenes/Menu.json", unknownField.c_str(),
         "Error: scenes/Menu.json: Camera: Camera.fieldOfVeiw: Camera has no field \"fieldOfVeiw\""},
        {"a repeated id in a scene no list names", "scenes/Level.json",
         R"({"objects": [{"name": "Start", "id": "gate"}, {"name": "Gates", "children": [{"name": "Finish", "id": "gate"}]}]})",
         "Error: scenes/Level.json: Gates/Finish: the id \"gate\" is already used by Start; nothing of the file is "
         "built"},
        {"a bad catalogue entry", "resources/SO/Trakon_DemoVehicles.asset.json",
         R"({"vehileContainerDatas": [{"id": "hatch"}, {"id": "pickup", "price": "free"}]})",
         "Error: resources/SO/Trakon_DemoVehicles.asset.json: vehileContainerDatas[1] \"pickup\": price: expected a "
         "whole number, got \"free\"; the entry is left out"},
        {"an unknown component type in a template", "resources/Cars/Crate.template.json",
         R"({"root": {"name": "Crate", "children": [{"name": "Lid", "components": [{"type": "Rigidbdy"}]}]}})",
         "Error: resources/Cars/Crate.template.json: Crate/Lid: components[0]: unknown component type \"Rigidbdy\""},
        {"a text table that cannot be read", "resources/LanguageText/Textenglish.json", R"({"data": 3})",
         "Error: resources/LanguageText/Textenglish: ZUV Localization \u25BA Text table (JSON) not read: no \"data\" "
         "array"},
        {"a listed scene that is missing", "scenes.json", R"({"scenes": ["Menu", "Gone"]})", nullptr},
    };
    return cases;
}

class ContentCheckCases : public ::testing::TestWithParam<CheckCase> {
protected:
    // Writes five files, the number the clean report must name; adding one here means changing "5
    // files checked" in the test.
    void SetUp() override {
        content_ = fs::temp_directory_path() / ("zuv-content-check-" + std::to_string(std::random_device{}()));
        WriteFile(content_ / "scenes.json", R"({"scenes": ["Menu"]})");
        WriteFile(content_ / "scenes/Menu.json", Menu(kGoodCall));
        WriteFile(content_ / "resources/SO/Trakon_DemoVehicles.asset.json",
              R"({"vehileContainerDatas": [{"id": "hatch"}]})");
        WriteFile(content_ / "resources/ProjectSettings.asset.json",
              R"({"available_languages": ["English"], "locale_text_format": "JsonSingleRoot"})");
        WriteFile(content_ / "resources/LanguageText/Textenglish.json", R"({"data": [{"key": "play", "text": "Play"}]})");
    }
    void TearDown() override { fs::remove_all(content_); }

    // The check's printed lines and its count of problems.
    std::pair<std::vector<std::string>, int> Check() const {
        std::ostringstream out;
        // A new ContentCheck for each call, so the second run reads the changed folder without
        // anything kept from the first.
        const int problems = app::ContentCheck(content_).Run(out);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        // getline drops the line ends, and the last one produces no empty extra line, so the size
        // is the number of printed lines.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return {lines, problems};
    }

    fs::path content_;
};

TEST_P(ContentCheckCases, NamesTheFileThePlaceAndTheProblem) {
    // The clean run comes first: it proves the folder good, so the one problem found later must
    // come from the file written in between.
    const auto [good, none] = Check();
    EXPECT_EQ(none, 0);
    EXPECT_THAT(good, ::testing::ElementsAre("5 files checked in " + content_.string() + ": 0 problems"));
    WriteFile(content_ / GetParam().file, GetParam().text);
    // Stands in for the null error of the missing scene: Gone is listed in scenes.json, but no
    // such file is written.
    const std::string error = GetParam().error ? GetParam().error
                                               : "Error: scenes/Gone.json: cannot open \"" +
                                                     (content_ / "scenes/Gone.json").string() + "\" as a regular file";
    const auto [lines, problems] = Check();
    EXPECT_EQ(problems, 1);
    // An ASSERT, since the lines below index both elements.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], error);
    // Only the ending is compared because a case that adds a file can change the number of files.
    // It also pins the singular "problem".
    EXPECT_THAT(lines[1], ::testing::EndsWith(": 1 problem"));
}

INSTANTIATE_TEST_SUITE_P(Bad, ContentCheckCases, ::testing::ValuesIn(CheckCases()), [](const auto& info) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores in these names, so "an unknown field"
    // becomes an_unknown_field. Two names that differ only in punctuation would collide.
    for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
    return name;
});

// The shipped content reads with no problem at all: the continuous integration runs the
// check on it too.
TEST(ContentCheck, TheShippedContentHasNoProblem) {
    const auto content = app::GameApp::FindContent("/nonexistent/zuv-game");
    // Stops here if no folder was found, as the next lines dereference the result.
    ASSERT_TRUE(content);
    std::ostringstream out;
    EXPECT_EQ(app::ContentCheck(*content).Run(out), 0) << out.str();
    // The number of files stays open, so content can be added without touching the test.
    EXPECT_THAT(out.str(), ::testing::MatchesRegex("[0-9]+ files checked in .*: 0 problems\n"));
}

}  // namespace
