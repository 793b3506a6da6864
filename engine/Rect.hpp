/*
 * A plain value type whose edges, corners and centre are computed on each call from one stored
 * corner and a size.
 */
#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Half-open: with x = 0 and width = 10, 0 is inside and 10 is not, so a zero-sized rectangle
    // contains nothing.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
