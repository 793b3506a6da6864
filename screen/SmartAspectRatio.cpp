/*
 * Adjusts an orthographic camera once, in Awake, to a screen that differs from the design aspect.
 * The screen's aspect picks an entry from an ordered table, and the entry's share goes through
 * SizeForAspect to give the new size.
 */
#include "screen/SmartAspectRatio.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Camera.hpp"
#include "engine/Screen.hpp"

namespace ZUV {
namespace {

bool AspectsAlike(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

}  // namespace

// Divides by a mix of both aspects: share 0 gives the design aspect and leaves size alone, share 2
// gives the camera's own. Size 5 designed for 16:9 on a 4:3 camera with share 1 becomes about
// 5.71.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / (aspect + (1 - fraction / 2) * (defaultAspect - aspect));
}

void SmartAspectRatio::Awake() {
    const float h = static_cast<float>(engine::Screen::height());
    const float w = static_cast<float>(engine::Screen::width());
    if (h < 1 || w < 1) return;
    const bool landscape = h < w;
    const float design = landscape ? static_cast<float>(defaultAspectX) / static_cast<float>(defaultAspectY)
                                   : static_cast<float>(defaultAspectY) / static_cast<float>(defaultAspectX);
    const float screen = landscape ? w / h : h / w;
    if (AspectsAlike(screen, design)) return;
    const float s = std::nearbyint(screen * 100) / 100;  // halves to the even neighbour
    const Aspect* chosen = nullptr;
    for (const Aspect& a : aspects) {
        if (a.y == 0) continue;
        // Truncating the entry while the screen is rounded lets near matches reach it: 1366x768
        // gives 1.78 against 1.77 for 16:9.
        const float r = std::trunc(static_cast<float>(a.x) / static_cast<float>(a.y) * 100) / 100;
        if (s > r || AspectsAlike(s, r)) {
            chosen = &a;
            break;
        }
    }
    if (chosen && chosen->type != 0)
        if (auto* camera = GetComponent<engine::Camera>())
            camera->orthographicSize = SizeForAspect(camera->orthographicSize, camera->aspect(), chosen->type, design);
    engine::SceneObject::Destroy(this);
}

}  // namespace ZUV
