/*
 * Pins the scene names and numbers, the lookups between them, and how a scene field is written to
 * and read from JSON. kSceneValues is the reference: the first test holds the enum, SceneName,
 * FindScene and two scenes.json files against it. The other tests cover what lies outside that
 * list, such as numbers with no name, names with no value, and JSON of the wrong kind.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"
#include "gameplay/Scenes.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using Game::FindScene;
using Game::SceneName;
using Game::Scenes;

class ScenesTest : public zuv::test::GameFixture {};

// The game's scene values, as its code and both scene tables (shipped and test) give them:
// content may name a scene by its number, so none may move.
const std::vector<std::pair<Scenes, const char*>> kSceneValues{{Scenes::None, "None"},
                                                               {Scenes::MainMenu, "MainMenu"},
                                                               {Scenes::RateMeScene, "RateMeScene"},
                                                               {Scenes::NewAdsDemo, "NewAdsDemo"},
                                                               {Scenes::MenuScene, "MenuScene"},
                                                               {Scenes::load1, "load1"},
                                                               {Scenes::load2, "load2"},
                                                               {Scenes::load3, "load3"},
                                                               {Scenes::load4, "load4"},
                                                               {Scenes::load5, "load5"},
                                                               {Scenes::load6, "load6"},
                                                               {Scenes::load7, "load7"},
                                                               {Scenes::load8, "load8"},
                                                               {Scenes::load9, "load9"},
                                                               {Scenes::DesertDemo_1, "DesertDemo_1"},
                                                               {Scenes::level1, "level1"},
                                                               {Scenes::level2, "level2"},
                                                               {Scenes::level4, "level4"},
                                                               {Scenes::level5, "level5"},
                                                               {Scenes::level6, "level6"},
                                                               {Scenes::level7, "level7"},
                                                               {Scenes::level8, "level8"},
                                                               {Scenes::City, "City"},
                                                               {Scenes::CityTraffic, "CityTraffic"}};

TEST_F(ScenesTest, BothTablesAndTheCodeGiveTheSameNamesAndNumbers) {
    // Collects the reference as a JSON object, so the comparison with the files is of whole
    // objects: an extra, missing or renumbered entry in a file fails as well, while the order of
    // entries does not matter.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [value, name] : kSceneValues) {
        values[name] = static_cast<int>(value);
        EXPECT_EQ(SceneName(value), name);
        EXPECT_EQ(FindScene(name), value) << name;
    }
    // Literal numbers for two entries, because the loop above takes its numbers from the enum
    // itself.
    EXPECT_EQ(static_cast<int>(Scenes::None), 0);
    EXPECT_EQ(static_cast<int>(Scenes::City), 23);
    for (const auto& file : {contentDir() / "scenes.json", contentDir() / "../../content/scenes.json"})
        EXPECT_EQ(nlohmann::json::parse(ReadFile(file)).at("values"), values) << file;
}

TEST_F(ScenesTest, AValueWithoutANameIsItsNumberAndANameWithoutAValueIsNone) {
    EXPECT_EQ(SceneName(static_cast<Scenes>(3)), "3") << "there is no level3";
    // Numbers outside the list, negative ones included, still give readable text and not an empty
    // name.
    EXPECT_EQ(SceneName(static_cast<Scenes>(-7)), "-7");
    EXPECT_EQ(FindScene("level3"), std::nullopt);
    EXPECT_EQ(FindScene("InitScene"), std::nullopt) << "a scene of the build order with no value";
    EXPECT_EQ(FindScene("LEVEL4"), std::nullopt);
    // The second argument turns on matching without regard to case; by default the same text finds
    // nothing.
    EXPECT_EQ(FindScene("LEVEL4", true), Scenes::level4);
    EXPECT_EQ(FindScene("", true), std::nullopt);
}

TEST_F(ScenesTest, SceneFieldsAreWrittenByNameAndReadFromAListedNameOrNumber) {
    using Codec = engine::FieldCodec<Scenes>;
    EXPECT_EQ(Codec::Write(Scenes::level2), "level2");
    EXPECT_EQ(Codec::Write(static_cast<Scenes>(3)), "3");
    struct Case {
        nlohmann::json authored;
        std::optional<Scenes> read;  // none: a content error naming the value
    };
    // 16 is the number of level1 and is read, but the text "16" is not, as a string is looked up
    // only as a name. Names must match in case, so "city" is refused. The number 3 belongs to no
    // scene, true is not a number in JSON, and 1e12 does not fit a 32-bit int, so it must be
    // refused and not narrowed into some listed value.
    for (const Case& c : {Case{"City", Scenes::City}, Case{16, Scenes::level1}, Case{0, Scenes::None},
                          Case{"level3", std::nullopt}, Case{"city", std::nullopt}, Case{3, std::nullopt},
                          Case{"16", std::nullopt}, Case{true, std::nullopt}, Case{1e12, std::nullopt}}) {
        // MenuScene is the expected result of no row, so a Read that returned without setting the
        // field would fail the rows that expect a value.
        Scenes scene = Scenes::MenuScene;
        if (c.read) {
            Codec::Read(scene, c.authored, nullptr);
            EXPECT_EQ(scene, *c.read) << c.authored;
            continue;
        }
        // Caught by hand and not with EXPECT_THROW, so that the message can be compared too.
        // ADD_FAILURE reports a value that was read without an error.
        try {
            Codec::Read(scene, c.authored, nullptr);
            ADD_FAILURE() << c.authored << " was read";
        } catch (const engine::ContentError& e) {
            // dump() gives the value as JSON text, so a refused string appears in the message with
            // its quotes, while 3 and true appear bare.
            EXPECT_EQ(std::string(e.what()), "not a scene of the scene values in scenes.json: " + c.authored.dump());
        }
        EXPECT_EQ(scene, Scenes::MenuScene) << "a refused value leaves the field as it was";
    }
}

}  // namespace
