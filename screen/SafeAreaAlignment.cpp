/*
 * Pins an object to an edge or centre of the visible area by rewriting its world x and y. Awake or
 * Start makes the first alignment, depending on `awakeApply`, and Update repeats it when the watch
 * reports a new shape. SetAlignment supplies the camera and current position, and
 * CalculatePosition does the arithmetic. CalculateOffsetForPosition is its inverse for
 * screen-relative alignment.
 */
#include "screen/SafeAreaAlignment.hpp"

#include "engine/Camera.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/GetScreen.hpp"
#include "screen/SafeAreaContainer.hpp"

namespace ZUV::Utility {

void SafeAreaAlignment::Awake() {
    if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::Start() {
    if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::Update() {
    if (watch_.Changed()) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
    const engine::Camera* camera = GetScreen::FindCamera();
    // The watch is left untouched here, so a change noticed by Update stays pending and is tried
    // again on the next frame.
    if (!camera) return;
    // Aligned axes are computed afresh rather than moved by a step, so repeated calls do not
    // accumulate the offsets.
    transform().set_position(
        CalculatePosition(transform().position(), *camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
    watch_.Applied();
}

glm::vec3 SafeAreaAlignment::CalculatePosition(glm::vec3 position, const engine::Camera& camera, HorizontalAlign hAlign,
                                               VerticalAlign vAlign, float xOffset, float yOffset,
                                               bool relativeSafeArea) {
    // In safe-area mode the bounds come from SafeAreaContainer, and `camera` is not consulted.
    const glm::vec3 min = relativeSafeArea ? SafeAreaContainer::MinSafeAreaWorld() : GetScreen::MinWorld(camera);
    const glm::vec3 max = relativeSafeArea ? SafeAreaContainer::MaxSafeAreaWorld() : GetScreen::MaxWorld(camera);
    const glm::vec3 centre =
        relativeSafeArea ? SafeAreaContainer::CenterSafeAreaWorld() : camera.transform().position();
    // Offsets are added on both sides, so a positive one moves inward from the left edge but
    // outward from the right. With x bounds -5 and 5 and offset 1, left gives -4 and right gives
    // 6.
    switch (hAlign) {
        case HorizontalAlign::left: position.x = min.x + xOffset; break;
        case HorizontalAlign::center: position.x = centre.x + xOffset; break;
        case HorizontalAlign::right: position.x = max.x + xOffset; break;
        case HorizontalAlign::none: break;
    }
    switch (vAlign) {
        case VerticalAlign::top: position.y = max.y + yOffset; break;
        case VerticalAlign::center: position.y = centre.y + yOffset; break;
        case VerticalAlign::bottom: position.y = min.y + yOffset; break;
        case VerticalAlign::none: break;
    }
    return position;
}

glm::vec2 SafeAreaAlignment::CalculateOffsetForPosition(glm::vec3 position, const engine::Camera& camera,
                                                        HorizontalAlign horizontal, VerticalAlign vertical) {
    // These bounds ignore the safe area, so the result reproduces `position` just when
    // CalculatePosition runs with `relativeSafeArea` false. With a right edge at 5 and position 4
    // the offset is -1, and 5 - 1 = 4 again.
    const glm::vec3 min = GetScreen::MinWorld(camera), max = GetScreen::MaxWorld(camera);
    const glm::vec3 centre = camera.transform().position();
    // An axis set to none keeps offset 0, matching CalculatePosition, which leaves that axis
    // alone.
    glm::vec2 offset(0);
    switch (horizontal) {
        case HorizontalAlign::left: offset.x = position.x - min.x; break;
        case HorizontalAlign::center: offset.x = position.x - centre.x; break;
        case HorizontalAlign::right: offset.x = position.x - max.x; break;
        case HorizontalAlign::none: break;
    }
    switch (vertical) {
        case VerticalAlign::top: offset.y = position.y - max.y; break;
        case VerticalAlign::center: offset.y = position.y - centre.y; break;
        case VerticalAlign::bottom: offset.y = position.y - min.y; break;
        case VerticalAlign::none: break;
    }
    return offset;
}

}  // namespace ZUV::Utility
