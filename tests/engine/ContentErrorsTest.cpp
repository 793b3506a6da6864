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
    const char* place;        // where the error points
};

class ContentErrors : public zuv::test::EngineFixture, public ::testing::WithParamInterface<Case> {};

// Whatever is wrong with one description, reading reports it once with the file and the
// place, never throws, and still builds the good siblings.
TEST_P(ContentErrors, OneErrorWithFileAndPlaceAndTheRestLoads) {
    const json bad = json::parse(GetParam().description);
    const json root = {{"name", "Root"},
                       {"children", json::array({{{"name", "Before"}}, bad, {{"name", "After"}}})}};
    engine::SceneObject* built = nullptr;
    ASSERT_NO_THROW(built = engine::ContentReader::BuildObject(root, "resources/Case.template.json", nullptr));
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->transform().Find("Before"), nullptr);
    EXPECT_NE(built->transform().Find("After"), nullptr);
    const std::string expected = std::string("resources/Case.template.json: ") + GetParam().place;
    EXPECT_EQ(CountLog(expected), 1) << ::testing::PrintToString(LogLines());
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ContentErrors,
    ::testing::Values(Case{R"(42)", "/root/children/1: expected an object description"},
                      Case{R"({"name": 5})", "/root/children/1/name"},
                      Case{R"({"name": "x", "active": "yes"})", "/root/children/1: "},
                      Case{R"({"name": "x", "children": {"a": 1}})", "/root/children/1/children"},
                      Case{R"({"name": "x", "components": 3})", "/root/children/1/components"},
                      Case{R"({"name": "x", "components": [7]})", "/root/children/1/components/0"},
                      Case{R"({"name": "x", "components": [{"type": "Nope"}]})", "/root/children/1/components/0/type"},
                      Case{R"({"name": "x", "components": [{"type": "Camera", "fields": []}]})",
                           "/root/children/1/components/0/fields"},
                      Case{R"({"name": "x", "components": [{"type": "Camera", "fields": {"fieldOfView": "wide"}}]})",
                           "/root/children/1/components/0/fields/fieldOfView"},
                      Case{R"({"name": "x", "transform": {"position": [1, 2]}})", "/root/children/1/transform"},
                      Case{R"({"name": "x", "rect": {"pivot": "centre"}})", "/root/children/1/rect"},
                      Case{R"({"name": "x", "chidlren": []})", "/root/children/1: unknown key \"chidlren\""},
                      Case{R"({"name": "x", "compnents": []})", "/root/children/1: unknown key \"compnents\""},
                      Case{R"({"name": "x", "transform": {"postion": [1, 2, 3]}})",
                           "/root/children/1/transform: unknown key \"postion\""},
                      Case{R"({"name": "x", "components": [{"type": "Camera", "enbled": false}]})",
                           "/root/children/1/components/0: unknown key \"enbled\""},
                      Case{R"({"name": "x", "components": [{"type": "Transform"}]})",
                           "/root/children/1/components/0/type: an object has one transform"},
                      Case{R"({"name": "x", "rect": {}, "components": [{"type": "UiRect"}]})",
                           "/root/children/1/components/0/type: an object has one transform"},
                      Case{R"({"name": "x", "transform": {"position": [1e300, 0, 0]}})",
                           "/root/children/1/transform: a number too large for the field"},
                      Case{R"({"name": "x", "rect": {"pivot": [0, -1e300]}})",
                           "/root/children/1/rect: a number too large for the field"},
                      Case{R"({"name": "x", "rect": {}, "components": [{"type": "Image", "fields": {"type": 99}}]})",
                           "/root/children/1/components/0/fields/type: not a value of the enumeration: 99"}));

}  // namespace
