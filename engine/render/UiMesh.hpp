#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Rect.hpp"
#include "engine/Texture.hpp"

namespace engine::render {

/// A UI corner: screen pixels (y up), texture coordinates (normalised, or atlas texels for
/// glyphs) and the colour with every opacity applied.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    friend bool operator==(const UiVertex&, const UiVertex&) = default;
};

/// What a run of triangles samples.
enum class UiFill { Plain, Picture, Glyphs };

/// Consecutive triangles drawn with one texture and one mask: one draw call.
struct UiBatch {
    UiFill fill = UiFill::Plain;
    std::shared_ptr<const Texture> picture;  ///< for UiFill::Picture
    std::optional<Rect> clip;
    int first = 0, count = 0;  ///< vertices, three per triangle
    friend bool operator==(const UiBatch&, const UiBatch&) = default;
};

/// The whole UI of a frame, back to front.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;

    /// Appends a triangle, continuing the last batch when it fills and masks alike.
    void Triangle(const UiBatch& style, const UiVertex& a, const UiVertex& b, const UiVertex& c);
    void Clear();
    friend bool operator==(const UiMesh&, const UiMesh&) = default;
};

}  // namespace engine::render
