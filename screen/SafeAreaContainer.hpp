#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Rect.hpp"

namespace ZUV::Utility {

/// Keeps its UI rectangle on the screen's safe area (away from notches and rounded corners),
/// following every change of it.
class SafeAreaContainer : public engine::Component {
public:
    /// Spans the whole screen across (or up and down) rather than the safe area.
    bool ignoreX = false;
    bool ignoreY = false;
    /// The own rectangle, found on creation.
    engine::Ref<engine::UiRect> container;
    /// The safe area applied last.
    engine::Rect lastSafeArea;

    void Awake() override;
    void Update() override;

    /// Puts `rect`'s anchors on the current safe area.
    static void Refresh(engine::UiRect& rect, bool IgnoreX, bool IgnoreY);
    /// Puts `rect`'s anchors on `safeArea` (pixels); on a screen without pixels, on the next frame.
    static void Refresh(engine::Rect safeArea, engine::UiRect& rect, bool IgnoreX, bool IgnoreY);

    /// The screen's safe area in pixels.
    static engine::Rect SafeArea();
    /// Its corners and centre in world space, by the scene's camera, at depth 0.
    static glm::vec3 MinSafeAreaWorld();
    static glm::vec3 MaxSafeAreaWorld();
    static glm::vec3 CenterSafeAreaWorld();
    static float left() { return SafeArea().xMin(); }
    static float bottom() { return SafeArea().yMin(); }
    static float right() { return SafeArea().xMax(); }
    static float top() { return SafeArea().yMax(); }

private:
    void RefreshWhenMoved();
};

}  // namespace ZUV::Utility
