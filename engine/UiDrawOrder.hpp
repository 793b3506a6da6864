#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Rect.hpp"

namespace engine {

class Graphic;

/// One widget as the screen shows it.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    /// Screen pixels from the lower-left: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec2, 4> corners{};
    /// The opacity groups' alpha above it (the graphic's own colour not included).
    float alpha = 1;
    /// The screen rectangle of the scroll views it sits in; none when nothing masks it.
    std::optional<Rect> clip;
    /// It catches pointer rays: a raycast target under no group that lets rays through.
    bool hittable = true;
    /// Screen pixels per unit of its canvas (font sizes are in canvas units).
    float scale = 1;

    /// The screen rectangle the corners span.
    Rect bounds() const;
    /// The point lies inside the widget and its mask.
    bool Contains(glm::vec2 point) const;
};

/// The order the screen-space UI is drawn in, back to front: canvases by sorting order (a
/// nested canvas with overrideSorting on its own), each canvas's widgets depth first. Drawing
/// and pointer hit tests both read it, so a click lands on what the player sees on top.
class UiDrawOrder {
public:
    /// Every active, enabled graphic of the loaded and persistent scenes, back to front.
    static std::vector<UiDrawItem> Collect();
};

}  // namespace engine
