/*
 * Keeps the rectangle of a root screen-space canvas fitted to the screen, on enable and again on
 * each update. Nested and world-space canvases, and objects without a UI rectangle, are left
 * alone. The scale comes from the root canvas, so nested canvases report the same factor as their
 * root.
 */
#include "engine/Canvas.hpp"

#include "engine/CanvasScaler.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"

namespace engine {

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Walks to the top without stopping early: each canvas found higher up replaces the last, so
    // the outermost one wins.
    for (const SceneObject* o = gameObject().parent(); o; o = o->parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    const glm::vec2 screen(Screen::width(), Screen::height());
    return scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
}

void Canvas::OnEnable() { CoverScreen(); }

// The screen may turn or change size between frames.
void Canvas::Update() { CoverScreen(); }

void Canvas::CoverScreen() {
    UiRect* rect = gameObject().rect();
    if (!rect || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    const float scale = scaleFactor();
    const glm::vec2 screen(Screen::width(), Screen::height());
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    // On a 1600x1200 screen with scale 2 the rectangle is 800x600 units, and the local scale of 2
    // brings it back to 1600x1200 pixels.
    rect->sizeDelta = screen / scale;
    rect->set_localScale({scale, scale, 1});
}

}  // namespace engine
