/*
 * Feeds the content reader one malformed child description at a time and checks how it reports the
 * mistake. Each case is parsed, placed between two good siblings under a root and built; the log
 * must then hold one line with the file name and the place, and both siblings must exist. The
 * cases cover wrong value types, unknown keys and component types, a second transform, numbers out
 * of range and ids that name the wrong kind of thing.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentReader.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using nlohmann::json;

struct Case {
    const char* description;  // one malformed child among good ones
    // Compared as a part of the log line, so it may stop early: "Root/x: rect: " pins the place
    // and leaves the wording after it open.
    const char* place;        // where the error points
};

class ContentErrors : public zuv::test::EngineFixture, public ::testing::WithParamInterface<Case> {};

// Whatever is wrong with one description, reading reports it once with the file and the
// place, never throws, and still builds the good siblings.
TEST_P(ContentErrors, OneErrorWithFileAndPlaceAndTheRestLoads) {
    const json bad = json::parse(GetParam().description);
    // The bad child has index 1, which is where "[1]" comes from in the places of children without
    // a usable name.
    const json root = {{"name", "Root"},
                       {"children", json::array({{{"name", "Before"}}, bad, {{"name", "After"}}})}};
    // Declared outside the macro, which runs its statement in a block of its own.
    engine::SceneObject* built = nullptr;
    // The path only labels the errors here: the description comes from the JSON passed in.
    ASSERT_NO_THROW(built = engine::ContentReader::BuildObject(root, "resources/Case.template.json", nullptr));
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->transform().Find("Before"), nullptr);
    EXPECT_NE(built->transform().Find("After"), nullptr);
    const std::string expected = std::string("resources/Case.template.json: ") + GetParam().place;
    // One line exactly: none would hide the mistake, and two would mean it was reported at two
    // levels.
    EXPECT_EQ(CountLog(expected), 1) << ::testing::PrintToString(LogLines());
}

// A place is built from names: "Root/x" for a named child, "Root/[1]" for one without a name, and
// an added index when the name repeats, as in "Root/Before[1]" or "Camera[1]" for the second
// camera. The numbers of 1e300 are valid JSON doubles but exceed a float, and must be reported and
// not become infinity. The last two ids do exist, one on an object without a Graphic and one on a
// Camera, so finding an id is not enough: its type has to fit the field.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ContentErrors,
    ::testing::Values(
        Case{R"(42)", "Root/[1]: expected an object description"}, Case{R"({"name": 5})", "Root/[1]: name: "},
        Case{R"({"name": "x", "active": "yes"})", "Root/x: "},
        Case{R"({"name": "x", "children": {"a": 1}})", "Root/x: children: expected a list of objects"},
        Case{R"({"name": "x", "components": 3})", "Root/x: components: expected a list of components"},
        Case{R"({"name": "x", "components": [7]})", "Root/x: components[0]: a component needs a \"type\""},
        Case{R"({"name": "x", "components": [{"type": "Nope"}]})",
             "Root/x: components[0]: unknown component type \"Nope\""},
        Case{R"({"name": "x", "components": [{"type": "Camera", "fields": []}]})",
             "Root/x: Camera: \"fields\" is not an object of field values"},
        Case{R"({"name": "x", "components": [{"type": "Camera", "fields": {"fieldOfView": "wide"}}]})",
             "Root/x: Camera.fieldOfView: "},
        Case{R"({"name": "x", "transform": {"position": [1, 2]}})", "Root/x: transform: "},
        Case{R"({"name": "x", "rect": {"pivot": "centre"}})", "Root/x: rect: "},
        Case{R"({"name": "x", "chidlren": []})", "Root/x: unknown key \"chidlren\""},
        Case{R"({"name": "x", "compnents": []})", "Root/x: unknown key \"compnents\""},
        Case{R"({"name": "x", "transform": {"postion": [1, 2, 3]}})", "Root/x: transform: unknown key \"postion\""},
        Case{R"({"name": "x", "components": [{"type": "Camera", "enbled": false}]})",
             "Root/x: Camera: unknown key \"enbled\""},
        Case{R"({"name": "x", "components": [{"type": "Transform"}]})",
             "Root/x: Transform: an object has one transform"},
        Case{R"({"name": "x", "rect": {}, "components": [{"type": "UiRect"}]})",
             "Root/x: UiRect: an object has one transform"},
        Case{R"({"name": "Before", "active": "yes"})", "Root/Before[1]: "},
        Case{R"({"name": "x", "components": [{"type": "Camera"}, {"type": "Camera", "enbled": true}]})",
             "Root/x: Camera[1]: unknown key \"enbled\""},
        Case{R"({"name": "x", "transform": {"position": [1e300, 0, 0]}})",
             "Root/x: transform: a number too large for the field"},
        Case{R"({"name": "x", "rect": {"pivot": [0, -1e300]}})", "Root/x: rect: a number too large for the field"},
        Case{R"({"name": "x", "rect": {}, "components": [{"type": "Image", "fields": {"type": 99}}]})",
             "Root/x: Image.type: not a value of the enumeration: 99"},
        Case{
            R"({"name": "x", "id": "plain", "components": [{"type": "Button", "fields": {"targetGraphic": "plain"}}]})",
            "Root/x: Button.targetGraphic: the id \"plain\" names no Graphic, nor an object holding one"},
        Case{R"({"name": "x", "components": [{"type": "Camera", "id": "eye"},
                                             {"type": "Button", "fields": {"targetGraphic": "eye"}}]})",
             "Root/x: Button.targetGraphic: the id \"eye\" names no Graphic, nor an object holding one"}));

}  // namespace
