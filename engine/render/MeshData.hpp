#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/MeshFilter.hpp"

namespace engine::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

/// Triangles ready to upload: vertices and indices, three per triangle (drawn from both sides).
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    friend bool operator==(const MeshData&, const MeshData&) = default;
};

/// The primitive at unit size (box and plane 1 wide, cylinder and sphere 1 across and 1 high),
/// which instances scale by the MeshFilter's size. A capsule's caps keep their shape, so it
/// is built at `size` and not scaled. None gives no triangles.
MeshData BuildPrimitive(PrimitiveType type, glm::vec3 size = {1, 1, 1});

/// A flat ribbon `width` wide through `points` (world space), across their direction in the
/// ground plane; with `loop` the last point joins the first. Empty for fewer than two points.
MeshData BuildRibbon(const std::vector<glm::vec3>& points, float width, bool loop);

/// Whether instances of the primitive are the unit shape scaled by their size.
bool ScalesToSize(PrimitiveType type);

}  // namespace engine::render
