/*
 * Runs the whole game on damaged content and checks its exit status and its output. Each case
 * copies the real content to a temporary folder, spoils one thing in the copy and lets a child
 * process play a short script that waits for the main menu. Because the game is a separate
 * process, a crash in it shows as a status and does not take the other tests down.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces make the end iterator, so the whole file is read; binary mode keeps its
    // bytes unchanged.
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// `file` with its first `from` replaced by `to`.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const auto at = text.find(from);
    // A text that is not found fails the test; otherwise a changed content file would leave the
    // copy unspoiled and the case would check nothing.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    Write(file, text.replace(at, from.size(), to));
}

// Opens and closes `levels` arrays inside each other: Deep(2) gives "[[]]".
std::string Deep(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// One kind of damage, with the report and the exit status it must lead to.
struct Case {
    const char* name;
    // Gets the content folder of the copy. Its parent also belongs to the test, so a case may
    // place files there that lie outside the content.
    std::function<void(const fs::path& content)> spoil;
    const char* error;  // a line of the output holds this
    int status;         // 0: the session reached "MainMenu"
};

const std::vector<Case>& Cases() {
    // 1e400 is correct JSON but beyond the range of a double, which ends near 1.8e308, so the
    // reader must refuse it. Only damage to the scene list itself keeps the session from the main
    // menu and gives status 1.
    static const std::vector<Case> cases{
        {"a number out of range in the scene list",
         [](const fs::path& c) { Replace(c / "scenes.json", "\"MainMenu\"", "\"MainMenu\", 1e400"); },
         "Error: scenes.json:1:", 1},
        {"a number out of range in a scene",
         [](const fs::path& c) { Replace(c / "scenes/MainMenu.json", "\"objects\"", "\"x\": -1e400, \"objects\""); },
         "Error: scenes/MainMenu.json:2:13: number out of range: \"-1e400\"", 0},
        {"a number out of range in the settings",
         [](const fs::path& c) {
             // The key is part of the searched text, because 0.5 alone could match another setting
             // first.
             Replace(c / "resources/ProjectSettings.asset.json", "\"transition_duration\": 0.5",
                     "\"transition_duration\": 1e400");
         },
         "Error: resources/ProjectSettings.asset.json:15:", 0},
        {"a number out of range in a template",
         [](const fs::path& c) {
             Replace(c / "resources/FadeScreen.template.json", "\"root\"", "\"x\": 1e400, \"root\"");
         },
         "Error: resources/FadeScreen.template.json:2:", 0},
        {"a wrong-typed application fact",
         [](const fs::path& c) { Replace(c / "app.json", "\"com.zuvgames.cardriving\"", "5"); },
         "Error: app.json: /identifier: expected a text", 0},
        {"an endless transition",
         [](const fs::path& c) {
             // 1e30 is a number a double can hold, so it is the range check of this setting that
             // has to refuse it, not the JSON reader.
             Replace(c / "resources/ProjectSettings.asset.json", "\"transition_duration\": 0.5",
                     "\"transition_duration\": 1e30");
         },
         "transition_duration: 1e+30 is outside 0.0..30.0", 0},
        {"settings nested too deeply",
         [](const fs::path& c) {
             // The brackets are balanced, so only the depth is wrong: 60000 levels against a limit
             // of 128.
             Replace(c / "resources/ProjectSettings.asset.json", "\"localized_local_storage\": []",
                     "\"localized_local_storage\": " + Deep(60000));
         },
         "nested deeper than 128 levels", 0},
        {"a scene nested too deeply",
         [](const fs::path& c) {
             Replace(c / "scenes/MainMenu.json", "\"objects\"", "\"x\": " + Deep(60000) + ", \"objects\"");
         },
         "Error: scenes/MainMenu.json:2:", 0},
        {"a scene that is cut short",
         [](const fs::path& c) { Write(c / "scenes/MainMenu.json", "{\"objects\": [{\"name\": \"level"); },
         "scenes/MainMenu.json:1:29: syntax error while parsing value - invalid string: missing closing quote", 0},
        {"a scene that is not UTF-8",
         [](const fs::path& c) { Write(c / "scenes/MainMenu.json", "{\"objects\": [{\"name\": \"\xff\xfe\"}]}"); },
         "scenes/MainMenu.json:1:24: syntax error while parsing value - invalid string: ill-formed UTF-8 byte", 0},
        {"a scene outside the content",
         [](const fs::path& c) {
             // A readable scene one folder above the content. From content/scenes the name
             // "../../OUTSIDE" leads exactly here, and its object "Intruder" must not turn up in
             // the output.
             Write(c.parent_path() / "OUTSIDE.json", "{\"objects\": [{\"name\": \"Intruder\"}]}");
             Replace(c / "scenes.json", "\"MainMenu\"", "\"MainMenu\", \"../../OUTSIDE\"");
         },
         "Error: scenes.json: /scenes/2: expected a scene name, got \"../../OUTSIDE\"", 0},
        {"a splash video outside the streaming folder",
         [](const fs::path& c) {
             // The path leads to something that exists, so it is refused for lying outside the
             // folder and not for being absent.
             mkfifo((c.parent_path() / "fifo").c_str(), 0600);
             Replace(c / "resources/ProjectSettings.asset.json", "\"splash_video_path\": \"\"",
                     "\"splash_video_path\": \"" + (c.parent_path() / "fifo").string() + "\"");
         },
         "is not a path inside the streaming folder", 0},
        {"a splash video that is a FIFO",
         [](const fs::path& c) {
             // Here the path is allowed and the kind of file is wrong. Opening a FIFO to read
             // waits for a writer, which would hang the game.
             mkfifo((c / "streaming/Splash.mp4").c_str(), 0600);
             Replace(c / "resources/ProjectSettings.asset.json", "\"splash_video_path\": \"\"",
                     "\"splash_video_path\": \"Splash.mp4\"");
         },
         "Error: Video not found: Splash.mp4", 0},
        {"a huge bad value",
         [](const fs::path& c) {
             // 200,000 times the six characters "12345," make 1.2 million characters, so a report
             // that quoted the value whole would break the 64 KiB limit checked at the end.
             std::string huge = "[";
             for (int i = 0; i < 200'000; ++i) huge += "12345,";
             Replace(c / "resources/ProjectSettings.asset.json", "\"transition_duration\": 0.5",
                     "\"transition_duration\": " + huge + "0]");
         },
         "transition_duration: expected a number, got [12345,12345,", 0}};
    return cases;
}

class BadContent : public ::testing::TestWithParam<Case> {};

// Whatever is wrong with the content, the game neither crashes nor hangs: it names the file
// and the place, quotes at most a short excerpt, and plays on what it could read.
TEST_P(BadContent, IsReportedWithItsPlaceAndTheGamePlaysOn) {
    // The random number keeps test processes that run side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("zuv-bad-content-" + std::to_string(std::random_device{}()));
    // Lies two levels down, so files that a case puts beside the content are still under `root`
    // and removed with it.
    const fs::path content = root / "game" / "content";
    // Creates only the parent; the copy below makes the content folder itself.
    fs::create_directories(content.parent_path());
    fs::copy(*app::GameApp::FindContent("/nonexistent/zuv-game"), content, fs::copy_options::recursive);
    GetParam().spoil(content);
    // The timeout ends the session when the menu is never reached, so a game stuck on its way
    // there shows as a wrong status.
    Write(root / "check.session", "run until scene MainMenu timeout 3s\n");

    zuv::test::ChildProcess game(zuv::test::GameProgram(),
                                 {"--content", content.string(), "--script", (root / "check.session").string(),
                                  "--data-dir", (root / "data").string()});
    const int status = game.Wait();
    // Removed before the checks, which need only the status and the captured output.
    fs::remove_all(root);
    EXPECT_EQ(status, GetParam().status) << game.output().substr(0, 4000);
    EXPECT_THAT(game.output(), HasSubstr(GetParam().error)) << game.output().substr(0, 4000);
    EXPECT_THAT(game.output(), Not(HasSubstr("Exception:")));
    // This wording belongs to the JSON library's own messages, which go on to quote what was read;
    // the report has to leave that part out.
    EXPECT_THAT(game.output(), Not(HasSubstr("last read")));
    // The ill-formed byte from the case that is not UTF-8 must not be passed on to the output.
    EXPECT_THAT(game.output(), Not(HasSubstr("\xff")));
    EXPECT_THAT(game.output(), Not(HasSubstr("Intruder")));
    EXPECT_LT(game.output().size(), 64u * 1024) << "a bad value is quoted in full";
}

// GoogleTest allows only letters, digits and underscores here, so other characters are replaced:
// "a scene that is not UTF-8" becomes "a_scene_that_is_not_UTF_8". The results must stay distinct.
INSTANTIATE_TEST_SUITE_P(Spoiled, BadContent, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
