#pragma once

#include <glm/vec2.hpp>

#include "engine/EngineFwd.hpp"

namespace ZUV {

/// Small operations on UI rectangles.
class RectTransformUtils {
public:
    /// Moves the pivot to the centre while the rectangle keeps its place on screen.
    static void CenterPivot(engine::UiRect& rectangle);

    /// The componentwise product of the vectors, starting from (1, 1).
    template <typename... V>
    static glm::vec2 MultiplyV2(const V&... vectors) {
        return (glm::vec2(1, 1) * ... * glm::vec2(vectors));
    }
};

}  // namespace ZUV
