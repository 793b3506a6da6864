/*
 * Turns UI draw items into triangles, appending them to one mesh in the order the items come, with
 * no sorting. An image becomes a Surface that maps the unit square onto the item's corners and the
 * sprite's part of its texture; the image's type then decides which parts of that square are
 * emitted. Text skips the surface: the glyph rectangles from the layout go in as pixel quads,
 * their uv left in atlas texels. Both paths end in UiMesh::Triangle, which does the batching.
 */
#include "engine/render/UiMeshBuilder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/Image.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "engine/render/GlyphAtlas.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine::render {
namespace {

// A widget's quad in its own unit square: (s, t) = (0, 0) at the lower-left corner, (1, 1)
// at the upper-right, with the texture coordinates spanning it.
struct Surface {
    // Corner 0 is the origin, 3 the end of the s axis and 1 the end of the t axis. At does not
    // read corner 2, so the quad is taken as a parallelogram, which also covers rotated widgets.
    std::array<glm::vec2, 4> corners;
    glm::vec2 uvLow{0, 1}, uvHigh{1, 0};  ///< uv at (0, 0) and at (1, 1); textures are y down
    glm::vec4 color;
    UiBatch style;

    UiVertex At(glm::vec2 st) const {
        const glm::vec2 p = corners[0] + st.x * (corners[3] - corners[0]) + st.y * (corners[1] - corners[0]);
        return {p, uvLow + st * (uvHigh - uvLow), color};
    }
    void Rectangle(glm::vec2 lo, glm::vec2 hi, UiMesh& mesh) const { Rectangle(lo, hi, At(lo).uv, At(hi).uv, mesh); }
    void Rectangle(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, UiMesh& mesh) const {
        // Clockwise from the lower-left in the unit square; the two triangles share the diagonal
        // from a to c.
        UiVertex a = At(lo), b = At({lo.x, hi.y}), c = At(hi), d = At({hi.x, lo.y});
        a.uv = uvLo, b.uv = {uvLo.x, uvHi.y}, c.uv = uvHi, d.uv = {uvHi.x, uvLo.y};
        mesh.Triangle(style, a, b, c);
        mesh.Triangle(style, a, c, d);
    }
};

// The point where a ray from `centre` at `degrees` leaves the unit square.
glm::vec2 Exit(glm::vec2 centre, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 d(std::cos(a), std::sin(a));
    // Longer than the unit square's diagonal (about 1.41), so for a centre inside the square an
    // edge always replaces it.
    float reach = 2;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis does not reach its edges, and dividing by such a small
        // number would blow up.
        if (std::abs(d[axis]) < 1e-6f) continue;
        const float edge = d[axis] > 0 ? 1.0f : 0.0f;
        reach = std::min(reach, (edge - centre[axis]) / d[axis]);
    }
    // From (0.5, 0.5) at 45 degrees both axes give a reach of 0.707, which lands on (1, 1); the
    // clamp removes what rounding leaves outside.
    return glm::clamp(centre + d * reach, glm::vec2(0), glm::vec2(1));
}

// A radial fill: the part of the square swept from `start` through `sweep` degrees (signed)
// around `centre`, as a fan with a spoke at each corner it passes.
void Fan(const Surface& surface, glm::vec2 centre, float start, float sweep, UiMesh& mesh) {
    // Each slice is one triangle with a straight outer side, so without a spoke at a corner the
    // slice across it would cut the corner off.
    std::vector<float> angles{start};
    for (glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0)}) {
        // A quarter fill turns about a corner, and that corner has no direction from itself.
        if (corner == centre) continue;
        float a = glm::degrees(std::atan2(corner.y - centre.y, corner.x - centre.x));
        // The corner's angle in the sweep's direction from the start, in [0, 360).
        float from = std::fmod((a - start) * (sweep < 0 ? -1.0f : 1.0f) + 720.0f, 360.0f);
        // Corners exactly at the start or the end are left out, as those spokes exist already.
        // Example: start -90, sweep -180, corner (0, 0) at -135 gives from = 45, so a spoke is
        // added at -135.
        if (from > 0 && from < std::abs(sweep)) angles.push_back(start + std::copysign(from, sweep));
    }
    angles.push_back(start + sweep);
    // Sorted along the sweep, so that neighbouring entries bound one slice each.
    std::sort(angles.begin(), angles.end(), [&](float x, float y) { return sweep < 0 ? x > y : x < y; });
    const UiVertex middle = surface.At(centre);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        mesh.Triangle(surface.style, middle, surface.At(Exit(centre, angles[i])),
                      surface.At(Exit(centre, angles[i + 1])));
}

void Filled(const Surface& surface, const Image& image, UiMesh& mesh) {
    const float f = image.fillAmount();
    // The mask keeps the origin within 0 to 3, the range of the tables below.
    const int origin = image.fillOrigin & 3;
    if (f <= 0) return;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right, any other from the left. With f = 0.25 that is s from
            // 0.75 to 1, or from 0 to 0.25; the uv follow s, so the picture is cut off rather than
            // squeezed.
            return origin == 1 ? surface.Rectangle({1 - f, 0}, {1, 1}, mesh) : surface.Rectangle({0, 0}, {f, 1}, mesh);
        case FillMethod::Vertical:
            return origin == 1 ? surface.Rectangle({0, 1 - f}, {1, 1}, mesh) : surface.Rectangle({0, 0}, {1, f}, mesh);
        default: break;
    }
    // Angles grow counterclockwise with y up, so a clockwise fill has a negative sweep.
    const float turn = image.fillClockwise ? -1.0f : 1.0f;
    if (image.fillMethod == FillMethod::Radial360) {
        static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
        return Fan(surface, {0.5f, 0.5f}, kStart[origin], turn * 360 * f, mesh);
    }
    // Radial90 turns about a corner, Radial180 about an edge's middle; each origin names it.
    const bool quarter = image.fillMethod == FillMethod::Radial90;
    static constexpr glm::vec2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr glm::vec2 kEdge[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float kFrom[] = {0, 270, 180, 90};  // where the inside begins, either way
    const float span = quarter ? 90.0f : 180.0f;
    const float from = kFrom[origin];
    // A clockwise fill starts at the far end of the span and comes back. Radial90 at origin 0 with
    // f = 0.5 starts at 90 and sweeps -45, ending at 45 degrees; counterclockwise it runs from 0
    // to 45.
    const float start = image.fillClockwise ? from + span : from;
    Fan(surface, quarter ? kCorner[origin] : kEdge[origin], start, turn * span * f, mesh);
}

// Nine parts: the sprite's border keeps its size on screen, the middle stretches.
void Sliced(const Surface& surface, const UiDrawItem& item, const Sprite& sprite, UiMesh& mesh) {
    const glm::vec4 border = sprite.border();
    // Lengths of the item's edges rather than its bounds, so the borders keep their size on a
    // rotated widget.
    const glm::vec2 screen(glm::length(item.corners[3] - item.corners[0]),
                           glm::length(item.corners[1] - item.corners[0]));
    const glm::vec2 texture(sprite.texture()->width(), sprite.texture()->height());
    // Border texels become a share of the widget: 10 texels at scale 2 on a widget 100 pixels wide
    // give 0.2. The lower limit keeps a widget of no size from dividing by zero.
    glm::vec2 lo = glm::vec2(border.x, border.y) * item.scale / glm::max(screen, glm::vec2(1e-3f));
    glm::vec2 hi = glm::vec2(border.z, border.w) * item.scale / glm::max(screen, glm::vec2(1e-3f));
    // Shares of 0.8 and 0.4 sum to 1.2 and become 0.67 and 0.33, which leaves no middle part.
    for (int axis = 0; axis < 2; ++axis)  // borders wider than the widget share it
        if (const float sum = lo[axis] + hi[axis]; sum > 1) lo[axis] /= sum, hi[axis] /= sum;
    const std::array<float, 4> s{0, lo.x, 1 - hi.x, 1}, t{0, lo.y, 1 - hi.y, 1};
    // One texel in uv; negative in y because t runs up the widget while v runs down the texture.
    const glm::vec2 uvStep = glm::vec2(1, -1) / texture;
    const std::array<float, 4> u{surface.uvLow.x, surface.uvLow.x + border.x * uvStep.x,
                                 surface.uvHigh.x - border.z * uvStep.x, surface.uvHigh.x};
    const std::array<float, 4> v{surface.uvLow.y, surface.uvLow.y + border.y * uvStep.y,
                                 surface.uvHigh.y - border.w * uvStep.y, surface.uvHigh.y};
    // Columns and rows without extent, such as those of a zero border, emit nothing.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (s[i + 1] > s[i] && t[j + 1] > t[j])
                surface.Rectangle({s[i], t[j]}, {s[i + 1], t[j + 1]}, {u[i], v[j]}, {u[i + 1], v[j + 1]}, mesh);
}

// The whole sprite at its own aspect, as large as fits and centred.
void Fitted(const Surface& surface, const UiDrawItem& item, const Sprite& sprite, UiMesh& mesh) {
    const Rect bounds = item.bounds();
    const float widget = bounds.width / std::max(bounds.height, 1e-3f);
    const float picture = sprite.rect().width / sprite.rect().height;
    // A widget of 200 by 100 (2.0) with a square picture (1.0) gives a share of (0.5, 1), so the
    // picture spans s from 0.25 to 0.75.
    const glm::vec2 share = widget > picture ? glm::vec2(picture / widget, 1) : glm::vec2(1, widget / picture);
    const glm::vec2 lo = (glm::vec2(1) - share) / 2.0f;
    surface.Rectangle(lo, lo + share, surface.uvLow, surface.uvHigh, mesh);
}

glm::vec4 Tint(const Color& color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

}  // namespace

// Items whose graphic is neither an Image nor a Text, or is null, fail both casts and add nothing.
void UiMeshBuilder::Build(const std::vector<UiDrawItem>& items, UiMesh& mesh) {
    mesh.Clear();
    for (const UiDrawItem& item : items) {
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) AddImage(item, *image, mesh);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) AddText(item, *text, mesh);
    }
}

void UiMeshBuilder::AddImage(const UiDrawItem& item, const Image& image, UiMesh& mesh) {
    // Without a sprite this stays a plain rectangle in the image's colour.
    Surface surface{item.corners, {0, 1}, {1, 0}, Tint(image.color, item.alpha), {UiFill::Plain, nullptr, item.clip}};
    if (surface.color.a <= 0) return;
    const Sprite* sprite = image.sprite.get();
    if (sprite) {
        const glm::vec2 size(sprite->texture()->width(), sprite->texture()->height());
        const Rect r = sprite->rect();
        // The low corner takes the rect's yMax: texture rows run downwards, so the sprite's last
        // row belongs at the widget's bottom.
        surface.uvLow = glm::vec2(r.xMin(), r.yMax()) / size;
        surface.uvHigh = glm::vec2(r.xMax(), r.yMin()) / size;
        surface.style.fill = UiFill::Picture;
        surface.style.picture = sprite->texture();
    }
    // Filled works with or without a sprite and does not look at preserveAspect. A Sliced image
    // without a sprite has no border to cut by and ends as the full rectangle.
    switch (image.type) {
        case ImageType::Filled: return Filled(surface, image, mesh);
        case ImageType::Sliced:
            if (sprite) return Sliced(surface, item, *sprite, mesh);
            break;
        default: break;
    }
    if (sprite && image.preserveAspect) return Fitted(surface, item, *sprite, mesh);
    surface.Rectangle({0, 0}, {1, 1}, mesh);
}

void UiMeshBuilder::AddText(const UiDrawItem& item, const Text& text, UiMesh& mesh) {
    const glm::vec4 color = Tint(text.color, item.alpha);
    if (color.a <= 0 || text.text.empty()) return;
    const Rect box = item.bounds();
    // The size is rounded to whole pixels: 15 at a scale of 1.5 is 22.5 and becomes 23.
    const TextStyle style{static_cast<int>(std::lround(text.fontSize * item.scale)), text.alignment,
                          text.resizeTextForBestFit, text.supportRichText};
    const UiBatch batch{UiFill::Glyphs, nullptr, item.clip};
    for (const GlyphQuad& q : LayoutText(atlas_, text.text, box, style)) {
        // The bottom vertices take the texels' yMax, since the atlas is y down while the screen is
        // y up.
        const UiVertex a{q.screen.min(), {q.texels.xMin(), q.texels.yMax()}, color};
        const UiVertex b{{q.screen.xMin(), q.screen.yMax()}, q.texels.min(), color};
        const UiVertex c{q.screen.max(), {q.texels.xMax(), q.texels.yMin()}, color};
        const UiVertex d{{q.screen.xMax(), q.screen.yMin()}, q.texels.max(), color};
        mesh.Triangle(batch, a, b, c);
        mesh.Triangle(batch, a, c, d);
    }
}

}  // namespace engine::render
