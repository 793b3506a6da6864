#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Fog.hpp"
#include "engine/Light.hpp"
#include "engine/Line.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "engine/render/SceneDraws.hpp"
#include "tests/render/WindowFixture.hpp"

namespace {

using engine::PrimitiveType;
using engine::SceneObject;
using zuv::test::Picture;

// A green ground, a row of red boxes (the cars) and one blue sphere, under a sun, seen from
// above and behind by a camera that clears to a light sky.
class SceneRender : public zuv::test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->set_tag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        camera->backgroundColor = sky;
        eye->transform().set_position({0, 8, -14});
        eye->transform().set_localEulerAngles({25, 0, 0});
        SceneObject* sun = SceneObject::Create("Sun");
        sun->transform().set_localEulerAngles({90, 0, 0});  // straight down
        auto* light = sun->AddComponent<engine::Light>();
        light->color = {1, 1, 1, 1};
        light->ambient = {0.2f, 0.2f, 0.2f, 1};
        Shape("Ground", PrimitiveType::Plane, {0, 0, 0}, {200, 1, 200}, green);
        for (int i = 0; i < 12; ++i)
            cars.push_back(Shape("Car", PrimitiveType::Box, {i * 3.0f - 16.5f, 0.5f, 0}, {2, 1, 2}, red));
        Shape("Ball", PrimitiveType::Sphere, {0, 1, 6}, {2, 2, 2}, blue);
        Step();
    }

    const engine::Color sky{0.6f, 0.8f, 1, 1}, green{0.1f, 0.7f, 0.1f, 1}, red{0.9f, 0.1f, 0.1f, 1},
        blue{0.1f, 0.2f, 0.9f, 1};
    std::vector<SceneObject*> cars;  ///< left to right; cars[6] is at x = 1.5
};

// Lit from straight above: tops show colour × (ambient 0.2 + sun 1), clamped.
TEST_F(SceneRender, CameraShowsTheGroundTheCarsAndTheSkyWhereTheyAre) {
    const Picture picture = Shot();
    const auto lit = [](engine::Color c) { return glm::min(glm::vec3(c.r, c.g, c.b) * 1.2f, 1.0f) * 255.0f; };
    const auto near = [](glm::vec3 got, glm::vec3 want, float tolerance) {
        return glm::all(glm::lessThanEqual(glm::abs(got - want), glm::vec3(tolerance)));
    };
    EXPECT_TRUE(near(Around(picture, {0, 0, -4}), lit(green), 4));  // ground in front of the cars
    EXPECT_TRUE(near(Around(picture, {1.5f, 1, 0}), lit(red), 4));  // a car's roof
    EXPECT_TRUE(near(picture.Mean(0, 0, 540, 10), glm::vec3(0.6f, 0.8f, 1) * 255.0f, 2));  // the sky at the top
    const glm::vec3 ball = Around(picture, {0, 2, 6});  // the sphere's top faces the sun
    EXPECT_GT(ball.b, 200);
    EXPECT_LT(ball.r, 60);
}

TEST_F(SceneRender, ObjectsSharingShapeAndMaterialAreDrawnInOneCall) {
    engine::render::SceneDraws draws;
    draws.Collect();
    EXPECT_EQ(draws.objects, 14);
    ASSERT_EQ(draws.draws.size(), 3u);
    EXPECT_EQ(draws.draws[1].mesh.primitive, PrimitiveType::Box);
    EXPECT_EQ(draws.draws[1].models.size(), 12u);
    Shot();
    EXPECT_EQ(window->drawCalls(), 3);

    cars[0]->GetComponent<engine::MeshRenderer>()->color = blue;  // a car painted blue
    draws.Collect();
    EXPECT_EQ(draws.draws.size(), 4u);  // the sphere's colour, but not its shape
}

// A still picture is drawn once; any change to what it shows, or a stale screen, draws it again.
TEST_F(SceneRender, PresentDrawsOnlyWhenThePictureChanges) {
    EXPECT_TRUE(window->Present());
    EXPECT_FALSE(window->Present());
    cars[3]->transform().set_position({0, 0.5f, 3});  // moved
    EXPECT_TRUE(window->Present());
    EXPECT_FALSE(window->Present());
    cars[3]->GetComponent<engine::MeshRenderer>()->color = blue;  // painted
    EXPECT_TRUE(window->Present());
    camera->backgroundColor = green;  // the view
    EXPECT_TRUE(window->Present());
    SceneObject* hud = SceneObject::CreateUI("Hud");
    hud->AddComponent<engine::Canvas>();
    SceneObject* label = SceneObject::CreateUI("Label", &hud->transform());
    label->rect()->sizeDelta = {300, 60};
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Coins 10";
    EXPECT_TRUE(window->Present());
    EXPECT_FALSE(window->Present());
    text->text = "Coins 11";  // a text
    EXPECT_TRUE(window->Present());
    window->Invalidate();  // the screen's pixels lost
    EXPECT_TRUE(window->Present());
    Shot();  // drawn to the back buffer only
    EXPECT_TRUE(window->Present());
    EXPECT_FALSE(window->Present());
}

TEST_F(SceneRender, TextureIsMultipliedByTheColourAndUnlitSkipsTheLight) {
    auto texture = std::make_shared<engine::Texture>(2, 2);
    const std::vector<engine::Color32> yellow(4, {255, 255, 0, 255});
    texture->SetPixels32(yellow);
    auto* car = cars[6]->GetComponent<engine::MeshRenderer>();
    car->color = {1, 0.5f, 1, 1};
    car->texture = texture;
    auto* ball = SceneObject::Find("Ball")->GetComponent<engine::MeshRenderer>();
    ball->unlit = true;
    const Picture picture = Shot();
    const glm::vec3 roof = Around(picture, {1.5f, 1, 0});
    EXPECT_NEAR(roof.r, 255, 2);
    EXPECT_NEAR(roof.g, 0.5f * 1.2f * 255, 3);
    EXPECT_NEAR(roof.b, 0, 2);
    const glm::vec3 side = Around(picture, {0, 1, 5.2f});  // facing the camera, away from the sun: still full
    EXPECT_NEAR(side.b, 0.9f * 255, 2);
}

TEST_F(SceneRender, ModelsAreDrawnFromTheirGltfResource) {
    SceneObject* tile = Shape("Tile", PrimitiveType::None, {3, 0, -3}, {1, 1, 1}, {1, 1, 0, 1});
    tile->GetComponent<engine::MeshFilter>()->mesh = "Models/Tile";  // x -2..0 of it, 1 up
    SceneObject* lost = Shape("Lost", PrimitiveType::Box, {-3, 0, -3}, {1, 1, 1}, {1, 1, 0, 1});
    lost->GetComponent<engine::MeshFilter>()->mesh = "Models/Nothing";
    Shot();  // a second frame: the model is read and reported once
    const Picture picture = Shot();
    const glm::vec3 top = Around(picture, {2, 1, -3});
    EXPECT_GT(top.r, 250);
    EXPECT_GT(top.g, 250);
    EXPECT_LT(top.b, 5);
    EXPECT_LT(Around(picture, {-3, 0.5f, -3}).r, 60);  // ground, not the yellow box the primitive would be
    EXPECT_EQ(CountLog("MeshFilter: cannot read the model \"Models/Nothing\": no such resource"), 1);
}

// A route line on the ground and a see-through checkpoint disc just above it, both unlit.
TEST_F(SceneRender, LinesAndSeeThroughMarkersShowOverTheGround) {
    SceneObject* route = SceneObject::Create("Route");
    route->transform().set_position({0, 0.05f, -6});
    auto* line = route->AddComponent<engine::Line>();
    line->points = {{-4, 0, 0}, {0, 0, 0}, {4, 0, 1}};
    line->color = {1, 0, 1, 1};
    SceneObject* marker =
        Shape("Checkpoint", PrimitiveType::Cylinder, {-2.5f, 0.15f, -3.5f}, {2, 0.1f, 2}, {1, 1, 1, 0.5f});
    marker->GetComponent<engine::MeshRenderer>()->unlit = true;
    const Picture picture = Shot();
    const glm::vec3 onLine = Around(picture, {-2, 0.05f, -6});
    EXPECT_NEAR(onLine.r, 255, 2);
    EXPECT_NEAR(onLine.g, 0, 2);
    EXPECT_LT(Around(picture, {-2, 0, -7}).r, 40);  // beside it: the ground
    const glm::vec3 ground = glm::vec3(0.1f, 0.7f, 0.1f) * 1.2f * 255.0f;
    const glm::vec3 seen = Around(picture, {-2.5f, 0.2f, -3.5f});  // through its top and its bottom
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], 0.75f * 255 + 0.25f * ground[c], 4) << "channel " << c;
}

TEST_F(SceneRender, FogHidesTheDistanceInItsColour) {
    auto* fog = camera->gameObject().AddComponent<engine::Fog>();
    fog->color = {1, 1, 1, 1};
    fog->start = 20;
    fog->end = 40;
    const Picture picture = Shot();
    EXPECT_GT(Around(picture, {0, 0, 60}).g, 250);  // far ground: all fog
    EXPECT_LT(Around(picture, {0, 0, -4}).r, 40);   // near ground: none
}

}  // namespace
