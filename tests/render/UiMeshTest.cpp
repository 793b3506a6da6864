/*
 * Measures the triangles that the frame builder emits for screen UI and the glyph quads that text
 * layout yields, rather than drawn pixels. The mesh tests change one widget, then Build steps the
 * engine and rebuilds the mesh, whose vertices are compared by bounds and summed area. The text
 * tests skip the scene and lay strings straight into a fixed box. In both, y grows upward, so a
 * bottom edge is a yMin.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "engine/UiDrawOrder.hpp"
#include "engine/UiRect.hpp"
#include "engine/render/FrameBuilder.hpp"
#include "engine/render/TextLayout.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::FillMethod;
using engine::SceneObject;
using engine::render::UiMesh;

// One widget of 200×100 pixels centred on a 540×960 canvas without a scaler.
class UiMeshTest : public zuv::test::EngineFixture {
protected:
    // The expected positions follow from these sizes: (540 - 200) / 2 = 170 and (960 - 100) / 2 =
    // 430 put the widget's lower-left corner at (170, 430).
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        SceneObject* canvas = SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        widget = SceneObject::CreateUI("Widget", &canvas->transform());
        widget->rect()->sizeDelta = {200, 100};
    }
    // Steps first so that changes to the widget are laid out before the mesh is made. The mesh
    // belongs to the builder, so use one result before calling again.
    const UiMesh& Build() {
        Step();
        builder.Build();
        return builder.ui();
    }
    // Reads the vertices as a plain triangle list and adds half of each absolute cross product, so
    // winding does not matter. Overlapping triangles count twice, so a matching total also speaks
    // against overlaps.
    static float Area(const UiMesh& mesh) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
            const glm::vec2 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
                            c = mesh.vertices[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    SceneObject* widget = nullptr;
    engine::render::FrameBuilder builder;
};

TEST_F(UiMeshTest, FilledImageCoversItsFillAmountFromItsOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float xMin, xMax, yMin, yMax;  // the filled part's screen bounds (widget: x 170..370, y 430..530)
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, 170, 230, 430, 530},
        {FillMethod::Horizontal, 1, 0.3f, 310, 370, 430, 530},
        {FillMethod::Vertical, 0, 0.25f, 170, 370, 430, 455},
        {FillMethod::Vertical, 1, 0.25f, 170, 370, 505, 530},    // the fill fade's curtain, from the top
        {FillMethod::Radial360, 0, 0.25f, 170, 270, 430, 480},   // from the bottom, clockwise: the lower-left quarter
        {FillMethod::Radial360, 2, 0.5f, 270, 370, 430, 530},    // from the top, clockwise: the right half
        {FillMethod::Radial360, 1, 0.875f, 170, 370, 430, 530},  // angles, not areas, are linear: whole eighths
        {FillMethod::Radial180, 0, 0.5f, 170, 270, 430, 530},    // about the bottom edge: the left half
        {FillMethod::Radial90, 0, 1.0f, 170, 370, 430, 530},
        {FillMethod::Horizontal, 0, 1.0f, 170, 370, 430, 530},
    };
    // One image serves all the cases, so each change must reach the next mesh.
    auto* image = widget->AddComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->set_fillAmount(c.amount);
        const UiMesh& mesh = Build();
        const std::string name = std::string(engine::EnumName(c.method)) + " " + std::to_string(c.origin);
        // For 0.875 this expects 17500 of the widget's 20000 square pixels; the bounds alone could
        // not tell that case from a full one.
        EXPECT_NEAR(Area(mesh), 200 * 100 * c.amount, 1) << name;
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        EXPECT_NEAR(lo.x, c.xMin, 0.5f) << name;
        EXPECT_NEAR(hi.x, c.xMax, 0.5f) << name;
        EXPECT_NEAR(lo.y, c.yMin, 0.5f) << name;
        EXPECT_NEAR(hi.y, c.yMax, 0.5f) << name;
    }
    // An empty fill yields no triangles at all, not flat ones.
    image->set_fillAmount(0);
    EXPECT_TRUE(Build().vertices.empty());
}

TEST_F(UiMeshTest, SpriteKeepsItsAspectOrItsSlicedBorders) {
    auto texture = std::make_shared<engine::Texture>(40, 20);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f});
    auto* image = widget->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    // The widget now spans y 380..580. A 40 × 20 sprite fits it at 200 × 100, leaving 50 pixels
    // free below and above, hence 430 and 530.
    widget->rect()->sizeDelta = {200, 200};
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : Build().vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_EQ(lo, glm::vec2(170, 430));  // 200 wide, 100 high, in the middle of the 200×200 widget
    EXPECT_EQ(hi, glm::vec2(370, 530));

    image->preserveAspect = false;
    image->type = engine::ImageType::Sliced;
    sprite->set_border({5, 5, 5, 5});
    const UiMesh& sliced = Build();
    // Three by three pieces of two triangles each make 54 vertices. ASSERT stops here on a
    // mismatch, before the indexing below.
    ASSERT_EQ(sliced.vertices.size(), 9u * 6);
    EXPECT_EQ(sliced.vertices[0].position, glm::vec2(170, 380));  // the lower-left corner piece: 5 × 5
    EXPECT_EQ(sliced.vertices[2].position, glm::vec2(175, 385));
    // The 5 pixel border is an eighth of the 40 pixel texture, so u is 0.125 here however wide the
    // widget is.
    EXPECT_FLOAT_EQ(sliced.vertices[2].uv.x, 5.0f / 40);
    // The nine pieces must tile the full 40000 square pixels, without gaps or overlaps.
    EXPECT_NEAR(Area(sliced), 200 * 200, 1e-2);
}

TEST_F(UiMeshTest, OpacityAndColourReachTheVerticesInOneBatch) {
    auto* image = widget->AddComponent<engine::Image>();
    image->color = {1, 0, 0, 0.8f};
    SceneObject* label = SceneObject::CreateUI("Label", &widget->transform());
    label->AddComponent<engine::Text>()->text = "Play";
    const UiMesh& mesh = Build();
    ASSERT_EQ(mesh.batches.size(), 2u);  // the plain image, then the glyphs
    EXPECT_EQ(mesh.batches[0].count, 6);
    EXPECT_FLOAT_EQ(mesh.vertices[0].color.a, 0.8f);
    EXPECT_EQ(mesh.batches[1].fill, engine::render::UiFill::Glyphs);
    // Four letters, each a quad of two triangles: 24 vertices.
    EXPECT_EQ(mesh.batches[1].count, 4 * 6);
}

class TextLayoutTest : public ::testing::Test {
protected:
    std::vector<engine::render::GlyphQuad> Lay(const std::string& text, engine::render::TextStyle style) {
        return engine::render::LayoutText(atlas, text, box, style);
    }
    // An empty list leaves lo at 1e9 and hi at -1e9, giving a negative size, so pass text that
    // draws something.
    static engine::Rect Bounds(const std::vector<engine::render::GlyphQuad>& quads) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& q : quads) lo = glm::min(lo, q.screen.min()), hi = glm::max(hi, q.screen.max());
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    engine::render::GlyphAtlas atlas{engine::render::FrameBuilder::DefaultFont()};
    const engine::Rect box{100, 200, 300, 80};
};

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsMalformed) {
    using engine::render::DecodeUtf8;
    // These take one, two, three and four bytes in turn.
    EXPECT_EQ(DecodeUtf8("Aé€😀"), U"Aé€😀");
    EXPECT_EQ(DecodeUtf8("Привет"), U"Привет");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");                      // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");              // overlong
    // The final x is no hex digit, so it ends the escape and shows that decoding resumes after the
    // bad bytes.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), U"\uFFFD\uFFFD\uFFFDx");  // a surrogate
    EXPECT_EQ(DecodeUtf8("\xFF"), U"\uFFFD");
}

TEST_F(TextLayoutTest, CyrillicAndLatinGlyphsSitWhereTheAlignmentPutsThem) {
    const auto centred = Lay("Привет, мир", {24, engine::TextAnchor::MiddleCenter});
    EXPECT_EQ(centred.size(), 10u);  // every letter and the comma; the blank draws nothing
    const engine::Rect c = Bounds(centred);
    EXPECT_NEAR(c.center().x, box.center().x, 2);
    EXPECT_NEAR(c.center().y, box.center().y, 6);

    const engine::Rect left = Bounds(Lay("Menu", {24, engine::TextAnchor::UpperLeft}));
    EXPECT_NEAR(left.xMin(), box.xMin(), 3);
    EXPECT_LE(left.yMax(), box.yMax());
    EXPECT_GT(left.yMax(), box.yMax() - 10);
    const engine::Rect right = Bounds(Lay("Menu", {24, engine::TextAnchor::LowerRight}));
    EXPECT_NEAR(right.xMax(), box.xMax(), 3);
    EXPECT_GE(right.yMin(), box.yMin() - 8);  // descenders may dip below the box's floor
}

TEST_F(TextLayoutTest, WordsWrapAtTheBoxAndBestFitShrinksTheTextIntoIt) {
    const std::string text = "No internet connection. Check your network and try again";
    const auto wrapped = Lay(text, {20});
    EXPECT_LE(Bounds(wrapped).xMax(), box.xMax() + 1);
    EXPECT_GT(Bounds(wrapped).height, 40);  // more than one line

    const auto overflowing = Lay(text, {40});
    // Without best fit the size of 40 runs out through the box's floor, which proves that the
    // fitted case below has something to shrink.
    EXPECT_LT(Bounds(overflowing).yMin(), box.yMin());
    const engine::Rect fitted = Bounds(Lay(text, {40, engine::TextAnchor::UpperLeft, true}));
    EXPECT_GE(fitted.yMin(), box.yMin() - 6);
    EXPECT_LE(fitted.xMax(), box.xMax() + 1);
}

TEST_F(TextLayoutTest, GlyphsTooLargeForTheAtlasAreLeftOut) {
    EXPECT_TRUE(Lay("W", {3000}).empty());
    // The same atlas still serves a size that fits.
    EXPECT_EQ(Lay("W", {30}).size(), 1u);
}

TEST_F(TextLayoutTest, MarkupIsLeftOutUnlessRichTextIsOff) {
    EXPECT_EQ(Lay("<b>Go</b>", {20}).size(), 2u);
    // Taken literally, the tags draw too: 3 + 2 + 4 characters make 9 quads.
    EXPECT_EQ(Lay("<b>Go</b>", {20, engine::TextAnchor::UpperLeft, false, false}).size(), 9u);
}

}  // namespace
