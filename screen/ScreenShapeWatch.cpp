/*
 * Reads the screen's present size, safe area and aspect ratio, keeping no copy, so each call
 * reflects the current state.
 */
#include "screen/ScreenShapeWatch.hpp"

#include "engine/Camera.hpp"
#include "engine/Screen.hpp"

namespace ZUV {

ScreenShape ScreenShape::Now() {
    return {engine::Screen::width(), engine::Screen::height(), engine::Screen::safeArea()};
}

float CurrentAspectRatio() {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
    const int h = engine::Screen::height();
    // Casting before dividing keeps the fraction: 1920 by 1080 gives about 1.78, not 1.
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 1.0f;
}

}  // namespace ZUV
