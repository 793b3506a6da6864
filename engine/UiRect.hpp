#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/Rect.hpp"
#include "engine/Transform.hpp"

namespace engine {

/// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
/// With both anchors at one point, `sizeDelta` is the size; spread anchors add it to the
/// anchored span.
class UiRect final : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    /// The rectangle in local coordinates (origin at the pivot).
    Rect rect() const;
    /// The parent's rectangle, or the screen for a UI root.
    Rect parentRect() const;
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void set_offsetMin(glm::vec2 value);
    void set_offsetMax(glm::vec2 value);
    /// Lower-left, upper-left, upper-right, lower-right corners in world space.
    std::array<glm::vec3, 4> GetWorldCorners() const;

    glm::vec3 localPosition() const override;
    void set_localPosition(glm::vec3 p) override;
};

}  // namespace engine
