/*
 * Turns the safe area from pixels into UI anchors, which are fractions of the screen. Awake finds
 * the rectangle, then Awake and Update both go through RefreshWhenMoved, which calls Refresh when
 * the area differs from the one last seen. The world-space helpers convert the same pixel area
 * through GetScreen.
 */
#include "screen/SafeAreaContainer.hpp"

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/utils/GetScreen.hpp"

namespace ZUV::Utility {

void SafeAreaContainer::Awake() {
    container = gameObject().rect();
    if (!container) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject().name());
        return;
    }
    RefreshWhenMoved();
}

void SafeAreaContainer::Update() {
    if (container) RefreshWhenMoved();
}

void SafeAreaContainer::RefreshWhenMoved() {
    const engine::Rect safeArea = SafeArea();
    if (safeArea == lastSafeArea) return;
    // Noted before the refresh: if that is put off for lack of pixels, the queued call finishes
    // the work, as Update now sees an unchanged area.
    lastSafeArea = safeArea;
    Refresh(safeArea, *container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(engine::UiRect& rect, bool IgnoreX, bool IgnoreY) {
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(engine::Rect safeArea, engine::UiRect& rect, bool IgnoreX, bool IgnoreY) {
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    if (W < 1 || H < 1) {
        // No pixels to divide by yet: the screen has its size by the next frame.
        NextFrameCall::Add([target = engine::Ref<engine::UiRect>(&rect), IgnoreX, IgnoreY] {
            // The rectangle may be gone by then, hence the check. This overload reads the safe
            // area anew, and queues itself again if the screen still has no pixels.
            if (target) Refresh(*target, IgnoreX, IgnoreY);
        });
        return;
    }
    // An ignored axis runs from 0 to the full size, giving anchors 0 and 1.
    const float x = IgnoreX ? 0 : safeArea.x;
    const float width = IgnoreX ? W : safeArea.width;
    const float y = IgnoreY ? 0 : safeArea.y;
    const float height = IgnoreY ? H : safeArea.height;
    // With W = 2000, x = 100 and width = 1800, the x anchors are 0.05 and 0.95.
    rect.anchorMin = {x / W, y / H};
    rect.anchorMax = {(x + width) / W, (y + height) / H};
}

engine::Rect SafeAreaContainer::SafeArea() { return engine::Screen::safeArea(); }

glm::vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().min(), 0}); }

glm::vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().max(), 0}); }

glm::vec3 SafeAreaContainer::CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().center(), 0}); }

}  // namespace ZUV::Utility
