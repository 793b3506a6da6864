/*
 * Checks how the main camera is chosen, how screen and world points convert into each other, and
 * how camera, opacity group and animator fields are read through the type registry. The
 * conversions are worked out by hand against a known resolution, with pixel (0, 0) at the lower
 * left and the z of a screen point being the distance in front of the camera. The registry tests
 * look a type up by name and pass it JSON, then read the component's members directly.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Camera;
using engine::SceneObject;
using ::testing::ElementsAre;

class CameraTest : public zuv::test::EngineFixture {
protected:
    // The resolution is fixed after the base setup because the aspect, and with it the expected
    // pixels, follows the screen.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1920, 1080);
    }
    // Compares each component with an absolute tolerance of 0.001, as rotations and divisions do
    // not come out exact.
    static void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "component " << i;
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first but without the tag, so it is listed by allCameras() and still not chosen as
    // main().
    auto* plain = SceneObject::Create("Plain")->AddComponent<Camera>();
    auto* tagged = SceneObject::Create("A");
    tagged->set_tag("MainCamera");
    auto* first = tagged->AddComponent<Camera>();
    auto* other = SceneObject::Create("B");
    other->set_tag("MainCamera");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(plain, first, second));
    // A disabled camera and one on an inactive object drop out of both main() and allCameras(), so
    // main() passes to the next tagged one and then to null.
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(plain));
    SceneObject::Destroy(&plain->gameObject());
    // The destroyed object's camera is looked for only after a step has run.
    Step();
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    auto* camera = SceneObject::Create("Cam")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // A set aspect wins over the screen until ResetAspect(), which goes back to the current
    // resolution and not to the one the camera was made under.
    camera->set_aspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, OrthographicConversionsMapTheViewToThePixels) {
    auto* camera = SceneObject::Create("Cam")->AddComponent<Camera>();
    camera->orthographic = true;
    // This is half the height of the view: 6 units cover 1080 pixels, and the half width is 3 *
    // 1920 / 1080, about 5.33.
    camera->orthographicSize = 3;
    camera->transform().set_position({1, 2, -10});
    const float halfWidth = 3 * 1920.0f / 1080.0f;
    // The lower left pixel is half a view away from the camera's (1, 2): y is 2 - 3 = -1, and
    // depth 10 from z -10 gives 0.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {1 - halfWidth, -1, 0});
    // The centre pixel keeps the camera's x and y at any depth; only z changes, -10 + 4 = -6.
    ExpectNear(camera->ScreenToWorldPoint({960, 540, 4}), {1, 2, -6});
    ExpectNear(camera->WorldToScreenPoint({1 + halfWidth, 5, 0}), {1920, 1080, 10});
    // Turned half round about y: screen right is world −x, and it looks along −z.
    camera->transform().set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    // The right edge now lies at lower x, and depth counts the other way: -10 - 10 = -20.
    ExpectNear(camera->ScreenToWorldPoint({1920, 540, 10}), {1 - halfWidth, 2, -20});
}

TEST_F(CameraTest, PerspectiveConversionsWidenWithDistanceAndRoundTrip) {
    auto* camera = SceneObject::Create("Cam")->AddComponent<Camera>();
    // The angle is the vertical one: half of it is 45 degrees, whose tangent is 1, so half the
    // height equals the distance.
    camera->fieldOfView = 90;
    camera->set_aspect(2);
    engine::Screen::SetResolution(200, 100);
    // At distance d the view is 2d high and 4d wide.
    ExpectNear(camera->ScreenToWorldPoint({200, 100, 5}), {10, 5, 5});
    ExpectNear(camera->ScreenToWorldPoint({100, 50, 5}), {0, 0, 5});
    // At distance 10 the half width is 20, so x = -10 lies halfway to the left edge: 100 - 50 = 50
    // pixels.
    ExpectNear(camera->WorldToScreenPoint({-10, 0, 10}), {50, 50, 10});
    camera->transform().set_position({3, -4, 1});
    camera->transform().set_rotation(glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 2, 0))));
    // An arbitrary pixel and depth under a tilted, moved camera: the two conversions must undo
    // each other, z included.
    const glm::vec3 screen{37, 81, 12};
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
}

TEST_F(CameraTest, WidgetFieldsAreRegistered) {
    const auto* camera = engine::TypeRegistry::Find("Camera");
    const auto* group = engine::TypeRegistry::Find("OpacityGroup");
    const auto* animator = engine::TypeRegistry::Find("Animator");
    ASSERT_TRUE(camera && group && animator);
    auto* object = SceneObject::Create("Widgets");
    auto* cam = object->AddComponent<Camera>();
    camera->ReadFields(cam, {{"orthographic", true}, {"orthographicSize", 7.5}, {"backgroundColor", {1, 0, 0.5, 1}}},
                       nullptr);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.5f);
    EXPECT_EQ(cam->backgroundColor, (engine::Color{1, 0, 0.5f, 1}));
    auto* opacity = object->AddComponent<engine::OpacityGroup>();
    group->ReadFields(opacity, {{"alpha", 0.25}, {"interactable", false}, {"ignoreParentGroups", true}}, nullptr);
    EXPECT_FLOAT_EQ(opacity->alpha, 0.25f);
    EXPECT_FALSE(opacity->interactable);
    // Not given in the JSON, so it keeps its default of true.
    EXPECT_TRUE(opacity->blocksRaycasts);
    EXPECT_TRUE(opacity->ignoreParentGroups);
}

TEST_F(CameraTest, AnimatorReadsClipsAndRecordsParameters) {
    const auto* type = engine::TypeRegistry::Find("Animator");
    auto* animator = SceneObject::Create("Door")->AddComponent<engine::Animator>();
    // A clip without a length reads as 0, while one without a name is refused below with a
    // ContentError.
    type->ReadFields(animator, nlohmann::json::parse(R"({"clips": [{"name": "Open", "length": 0.5}, {"name": "Idle"}]})"),
                     nullptr);
    EXPECT_EQ(animator->animationClips(),
              (std::vector<engine::AnimationClip>{{"Open", 0.5f}, {"Idle", 0}}));
    EXPECT_EQ(type->WriteFields(animator)["clips"][0], nlohmann::json::parse(R"({"name": "Open", "length": 0.5})"));
    EXPECT_THROW(type->ReadFields(animator, nlohmann::json::parse(R"({"clips": [{"length": 1}]})"), nullptr),
                 engine::ContentError);

    // Calls the method by its registered name with JSON arguments, and the trigger is recorded as
    // by a direct call. It stays set until ResetTrigger().
    type->FindMethod("SetTrigger")->invoke(animator, {"Show"}, nullptr);
    EXPECT_TRUE(animator->IsTriggerSet("Show"));
    animator->ResetTrigger("Show");
    EXPECT_FALSE(animator->IsTriggerSet("Show"));
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("open"));
    animator->SetBool("open", true);
    EXPECT_TRUE(animator->GetBool("open"));
    animator->Play("Closing");
    EXPECT_EQ(animator->currentState(), "Closing");
}

}  // namespace
