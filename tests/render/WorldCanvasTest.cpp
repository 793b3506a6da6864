#include <array>
#include <memory>
#include <string>

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/render/FrameBuilder.hpp"
#include "tests/render/WindowFixture.hpp"

namespace {

using engine::SceneObject;
using zuv::test::Picture;

// A camera at z = -10 looking along +z at a 200 × 100 world-space canvas scaled by 0.01, so it
// spans x -1..1 and y -0.5..0.5 at z = 0: a pink swatch on its left half, a white "GO" on its
// right half, over a dark sky.
class WorldCanvas : public zuv::test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        around = 2;
        SceneObject* eye = SceneObject::Create("Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->backgroundColor = sky;
        eye->transform().set_position({0, 0, -10});
        label = SceneObject::CreateUI("Label");
        label->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        engine::UiRect& rect = *label->rect();
        rect.anchorMin = rect.anchorMax = {0, 0};  // placed by its own position, whatever the screen
        rect.sizeDelta = {200, 100};
        rect.set_localScale({0.01f, 0.01f, 0.01f});
        swatch = Widget("Swatch", {0, 0}, {0.5f, 1});
        swatch->AddComponent<engine::Image>()->color = pink;
        text = Widget("Text", {0.5f, 0}, {1, 1});
        auto* go = text->AddComponent<engine::Text>();
        go->text = "GO";
        go->fontSize = 60;
        go->alignment = engine::TextAnchor::MiddleCenter;
        go->color = {1, 1, 1, 1};
        Step();
    }

    SceneObject* Widget(const char* name, glm::vec2 from, glm::vec2 to) const {
        SceneObject* widget = SceneObject::CreateUI(name, &label->transform());
        widget->rect()->anchorMin = from;
        widget->rect()->anchorMax = to;
        widget->rect()->sizeDelta = {0, 0};
        return widget;
    }
    static SceneObject* Box(glm::vec3 at, glm::vec3 size) {
        return Shape("Box", engine::PrimitiveType::Box, at, size, {0.1f, 0.8f, 0.1f, 1});
    }
    static bool Near(glm::vec3 got, const engine::Color& want, float tolerance = 4) {
        const glm::vec3 rgb = glm::vec3(want.r, want.g, want.b) * 255.0f;
        return glm::all(glm::lessThanEqual(glm::abs(got - rgb), glm::vec3(tolerance)));
    }
    // The picture's area where the camera shows a widget.
    std::array<int, 4> AreaOf(const SceneObject& widget) const {
        std::array<glm::vec3, 4> corners = widget.rect()->GetWorldCorners();
        for (glm::vec3& c : corners) c = camera->WorldToScreenPoint(c);
        return zuv::test::PictureArea(corners, engine::Screen::height());
    }
    int WhitePixels(const Picture& picture, const SceneObject& widget) const {
        const auto [x0, y0, x1, y1] = AreaOf(widget);
        return picture.Count(x0, y0, x1, y1, {255, 255, 255}, 60);
    }

    const engine::Color sky{0.1f, 0.1f, 0.3f, 1}, pink{0.9f, 0.2f, 0.6f, 1};
    SceneObject *label = nullptr, *swatch = nullptr, *text = nullptr;
};

TEST_F(WorldCanvas, ItsRectIsDrawnInItsUnitsTimesTheObjectsScale) {
    const Picture picture = Shot();
    const auto corners = swatch->rect()->GetWorldCorners();
    EXPECT_TRUE(Near(Around(picture, (corners[0] + corners[2]) / 2.0f), pink));
    EXPECT_TRUE(Near(Around(picture, {-0.5f, 0, 0}), pink));        // the left half of x -1..1
    EXPECT_TRUE(Near(Around(picture, {-1.3f, 0, 0}), sky));         // beyond its left edge
    EXPECT_TRUE(Near(Around(picture, {-0.5f, 0.8f, 0}), sky));      // above it
    EXPECT_FALSE(Near(Around(picture, {0.05f, 0.25f, 0}), pink));   // the text's half
    const int white = WhitePixels(picture, *text);
    const auto [x0, y0, x1, y1] = AreaOf(*text);
    EXPECT_GT(white, 30) << "the text's glyphs";
    EXPECT_LT(white, (x1 - x0) * (y1 - y0) / 2) << "glyphs, not a filled box";
}

TEST_F(WorldCanvas, FollowsTheObjectsPlacementAndActivity) {
    struct Case {
        const char* name;
        glm::vec3 position, euler, scale;
        glm::vec3 pink, clear;  // world points where the swatch shows, and where it does not
    };
    const Case cases[] = {
        {"moved", {2, 1, 0}, {0, 0, 0}, glm::vec3(0.01f), {1.5f, 1, 0}, {-0.5f, 0, 0}},
        {"scaled", {0, 0, 0}, {0, 0, 0}, glm::vec3(0.02f), {-1.5f, 0.8f, 0}, {-2.3f, 0, 0}},
        {"turned a quarter", {0, 0, 0}, {0, 0, 90}, glm::vec3(0.01f), {0, -0.5f, 0}, {-0.7f, 0, 0}},
        // its top tipped away: the clear point would be on the swatch were it upright
        {"tipped", {0, 0, 0}, {60, 0, 0}, glm::vec3(0.01f), {-0.5f, 0.15f, 0.26f}, {-0.5f, 0.35f, 0.61f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->transform().set_localPosition(c.position);
        label->transform().set_localEulerAngles(c.euler);
        label->transform().set_localScale(c.scale);
        const Picture picture = Shot();
        EXPECT_TRUE(Near(Around(picture, c.pink), pink, 6));
        EXPECT_TRUE(Near(Around(picture, c.clear), sky));
    }
    label->transform().set_localPosition({0, 0, 0});
    label->transform().set_localScale({0, 0, 0});  // popping in from nothing
    EXPECT_TRUE(Near(Around(Shot(), {-0.5f, 0, 0}), sky));
    label->transform().set_localScale(glm::vec3(0.01f));
    label->SetActive(false);
    EXPECT_TRUE(Near(Around(Shot(), {-0.5f, 0, 0}), sky));
}

TEST_F(WorldCanvas, IsHiddenByWhatStandsInFrontAndDrawnOverWhatIsBehind) {
    Box({-0.35f, 0, -3}, {0.4f, 0.4f, 0.4f});  // on the way to the swatch's middle
    Box({0.5f, 0, 2}, {3, 3, 1});             // behind the text
    const Picture picture = Shot();
    EXPECT_TRUE(Near(Around(picture, {-0.5f, 0, 0}), {0.1f, 0.8f, 0.1f, 1}));
    EXPECT_TRUE(Near(Around(picture, {-0.9f, 0, 0}), pink));
    EXPECT_GT(WhitePixels(picture, *text), 30);
}

TEST_F(WorldCanvas, IsDrawnInTheSceneNotOverTheScreen) {
    engine::render::FrameBuilder builder;
    builder.Build();
    EXPECT_TRUE(builder.ui().vertices.empty());
    ASSERT_EQ(builder.scene().canvases.size(), 1u);
    const auto& mesh = builder.scene().canvases[0].mesh;
    ASSERT_EQ(mesh.batches.size(), 2u);  // the swatch, then the glyphs over it
    EXPECT_EQ(mesh.batches[0].fill, engine::render::UiFill::Plain);
    EXPECT_EQ(mesh.batches[1].fill, engine::render::UiFill::Glyphs);
    for (const auto& v : mesh.vertices) {  // in the canvas's own units
        EXPECT_GE(v.position.x, -100.5f);
        EXPECT_LE(v.position.x, 100.5f);
    }
}

}  // namespace
