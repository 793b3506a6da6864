#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Rect.hpp"
#include "engine/Texture.hpp"

namespace engine {

/// A part of a texture drawn as one picture, placed by its pivot.
class Sprite {
public:
    /// A sprite showing `rect` of `texture`. The rect is in texels in the texture's orientation
    /// (x from the left column, y from the top row) and must lie inside the texture. The pivot
    /// is relative to the rect: (0, 0) at its (x, y) corner, (1, 1) at the opposite one.
    /// Throws ArgumentNullException without a texture, ArgumentException for a rect that is
    /// empty or reaches outside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    glm::vec2 pivot() const { return pivot_; }
    /// Texels of the rect's edges (left, bottom, right, top) that a sliced image keeps
    /// unstretched; zero when none.
    glm::vec4 border() const { return border_; }
    void set_border(glm::vec4 border) { border_ = border; }

private:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot);

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec2 pivot_;
    glm::vec4 border_{0, 0, 0, 0};
};

}  // namespace engine
