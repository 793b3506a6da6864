/*
 * Places an object at a point worked out from the camera's view, one axis at a time. SetAlignment
 * runs from Awake or Start, as awakeApply chooses, and again from Update when watch_ reports a
 * change. AlignOnAxis turns a mode and an offset into a coordinate and OffsetOnAxis does the
 * reverse, so a change to a mode must be made in both.
 */
#include "screen/Alignment.hpp"

#include <cmath>
#include <utility>

#include "engine/Camera.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/GetScreen.hpp"

namespace ZUV {
namespace {

// One axis: the edges and the centre of the view on it.
struct ViewAxis {
    float min, max, centre;
    // Measured from the centre to the high edge only, which relies on the centre lying midway
    // between the edges.
    float Half() const { return std::abs(max - centre); }
};

// Modes shared by both axes: 1 the low edge for x (left) or the high edge for y (top).
float AlignOnAxis(float value, int mode, const ViewAxis& axis, float offset, bool highFirst) {
    switch (mode) {
        case 1: return (highFirst ? axis.max : axis.min) + offset;
        case 2: return axis.centre + offset;
        case 3: return (highFirst ? axis.min : axis.max) + offset;
        // With a centre of 10 and a half of 4, an offset of 0.5 gives 12 and -1 gives 6, the low
        // edge.
        case 4: return axis.centre + axis.Half() * offset;
        default: return value;
    }
}

float OffsetOnAxis(float value, int mode, const ViewAxis& axis, bool highFirst) {
    switch (mode) {
        case 1: return value - (highFirst ? axis.max : axis.min);
        case 2: return value - axis.centre;
        case 3: return value - (highFirst ? axis.min : axis.max);
        // The reverse of the share: 12 with a centre of 10 and a half of 4 gives 0.5. A view of no
        // size gives 0 instead of a division by zero.
        case 4: return axis.Half() == 0 ? 0 : (value - axis.centre) / axis.Half();
        default: return 0;
    }
}

std::pair<ViewAxis, ViewAxis> ViewAxes(const engine::Camera& camera) {
    const glm::vec3 min = GetScreen::MinWorld(camera), max = GetScreen::MaxWorld(camera);
    const glm::vec3 centre = camera.transform().position();
    return {{min.x, max.x, centre.x}, {min.y, max.y, centre.y}};
}

}  // namespace

void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    if (!awakeApply) SetAlignment();
}

void Alignment::Update() {
    if (watch_.Changed()) SetAlignment();
}

void Alignment::SetAlignment() {
    const engine::Camera* camera = GetScreen::FindCamera();
    if (!camera) return;
    // The old flag overrides both modes without changing the fields, so both offsets are then read
    // as shares of the half-screen.
    const HorizontalAlign h = relative ? HorizontalAlign::centerRelative : hAlign;
    const VerticalAlign v = relative ? VerticalAlign::centerRelative : vAlign;
    // An aligned axis is computed afresh from the view, not added to the old coordinate, so
    // repeated calls do not make the object drift.
    transform().set_position(CalculatePosition(transform().position(), *camera, h, v, xOffset, yOffset));
    watch_.Applied();
}

glm::vec3 Alignment::CalculatePosition(glm::vec3 position, const engine::Camera& camera, HorizontalAlign hAlign,
                                       VerticalAlign vAlign, float xOffset, float yOffset) {
    const auto [x, y] = ViewAxes(camera);
    position.x = AlignOnAxis(position.x, static_cast<int>(hAlign), x, xOffset, false);
    // The last argument swaps the edges: mode 1 is left on x, the minimum, but top on y, the
    // maximum.
    position.y = AlignOnAxis(position.y, static_cast<int>(vAlign), y, yOffset, true);
    return position;
}

glm::vec2 Alignment::CalculateOffsetForPosition(glm::vec3 position, const engine::Camera& camera,
                                                HorizontalAlign horizontal, VerticalAlign vertical) {
    const auto [x, y] = ViewAxes(camera);
    return {OffsetOnAxis(position.x, static_cast<int>(horizontal), x, false),
            OffsetOnAxis(position.y, static_cast<int>(vertical), y, true)};
}

void Alignment::GetRelativePosition() {
    const engine::Camera* camera = GetScreen::FindCamera();
    if (!camera) return;
    const glm::vec2 offset = CalculateOffsetForPosition(transform().position(), *camera,
                                                        HorizontalAlign::centerRelative, VerticalAlign::centerRelative);
    xOffset = offset.x;
    yOffset = offset.y;
    // The modes must change together with the offsets, which are now shares; under an edge mode
    // they would be read as world units.
    hAlign = HorizontalAlign::centerRelative;
    vAlign = VerticalAlign::centerRelative;
}

}  // namespace ZUV
