#pragma once

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

/// Where a canvas draws: over the screen, in front of a camera, or as an object in the world.
ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// The root of a UI drawn together. A root canvas in screen space covers the whole screen:
/// it keeps its rectangle at the screen's size divided by its scale factor (see CanvasScaler).
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Drawing order among canvases: higher is drawn later, above lower ones.
    int sortingOrder = 0;
    /// A nested canvas uses its own `sortingOrder` instead of its parent's.
    bool overrideSorting = false;

    /// No canvas above this one.
    bool isRootCanvas() const;
    /// The outermost canvas at or above this one.
    const Canvas& rootCanvas() const;
    /// The scale of the root canvas's units to screen pixels (1 without a scaler).
    float scaleFactor() const;

    void OnEnable() override;
    void Update() override;

private:
    /// Sizes and scales a root screen-space canvas's rectangle to cover the screen.
    void CoverScreen();
};

}  // namespace engine
