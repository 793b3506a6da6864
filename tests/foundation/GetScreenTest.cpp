/*
 * Checks how GetScreen picks a camera and derives world edges and point conversions from it. Each
 * test makes the orthographic cameras it needs, and the static GetScreen calls then find one by
 * themselves, so the set of live cameras is the input that matters. Without a camera, the search
 * returns null while the operations tested here throw.
 */
#include "engine/Camera.hpp"
#include "engine/Exception.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/GetScreen.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::Camera;
using engine::SceneObject;
using ZUV::GetScreen;

class GetScreenTest : public zuv::test::FrameworkFixture {
protected:
    Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
        auto* object = SceneObject::Create(name);
        object->set_tag(tag);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        return camera;
    }
};

TEST_F(GetScreenTest, FindCameraPrefersMainThenNameThenFirst) {
    EXPECT_EQ(GetScreen::FindCamera(), nullptr);
    // Each camera added outranks the one before: any camera, then the one named "Main Camera",
    // then the one tagged "MainCamera". Creation order therefore cannot explain the answers.
    Camera* first = MakeCamera("Other");
    EXPECT_EQ(GetScreen::FindCamera(), first);
    Camera* named = MakeCamera("Main Camera");
    EXPECT_EQ(GetScreen::FindCamera(), named);
    Camera* main = MakeCamera("Tagged", "MainCamera");
    EXPECT_EQ(GetScreen::FindCamera(), main);
    // A disabled camera and, below, an inactive object both drop out of the search, which falls
    // back one rank each time.
    main->set_enabled(false);
    EXPECT_EQ(GetScreen::FindCamera(), named);
    named->gameObject().SetActive(false);
    EXPECT_EQ(GetScreen::FindCamera(), first);
}

TEST_F(GetScreenTest, EdgesAndSizeFollowTheOrthographicView) {
    Camera* camera = MakeCamera("Main Camera");
    // The orthographic size is half the view height, so the view is 10 high and, at aspect 2, 20
    // wide. Around the centre (3, -1) that puts the edges at -7, 13, -6 and 4.
    camera->orthographicSize = 5;
    camera->set_aspect(2);
    camera->transform().set_position({3, -1, -10});
    EXPECT_FLOAT_EQ(GetScreen::left(), 3 - 10);
    EXPECT_FLOAT_EQ(GetScreen::right(), 3 + 10);
    EXPECT_FLOAT_EQ(GetScreen::bottom(), -1 - 5);
    EXPECT_FLOAT_EQ(GetScreen::top(), -1 + 5);
    EXPECT_FLOAT_EQ(GetScreen::width(), 20);
    EXPECT_FLOAT_EQ(GetScreen::height(), 10);
    // The corners keep the camera's own z of -10.
    EXPECT_EQ(GetScreen::MinWorld(*camera), glm::vec3(-7, -6, -10));
    EXPECT_EQ(GetScreen::MaxWorld(*camera), glm::vec3(13, 4, -10));
}

TEST_F(GetScreenTest, ScreenConversionsUseTheFoundCamera) {
    // 1000 by 500 pixels gives aspect 2, so with size 5 the view spans -10 to 10 across and -5 to
    // 5 up.
    engine::Screen::SetResolution(1000, 500);
    Camera* camera = MakeCamera("Main Camera");
    camera->orthographicSize = 5;
    camera->transform().set_position({0, 0, -10});
    // The pixel is the middle of the right edge, and a depth of 10 in front of a camera at z -10
    // lands on z 0.
    EXPECT_EQ(GetScreen::ScreenToWorldPoint({1000, 250, 10}), glm::vec3(10, 0, 0));
    EXPECT_EQ(GetScreen::WorldToScreenPoint({-10, -5, 0}), glm::vec2(0, 0));
}

TEST_F(GetScreenTest, OperationsWithoutACameraThrow) {
    EXPECT_THROW(GetScreen::left(), engine::Exception);
    EXPECT_THROW(GetScreen::height(), engine::Exception);
    EXPECT_THROW(GetScreen::ScreenToWorldPoint({0, 0, 0}), engine::Exception);
}

}  // namespace
