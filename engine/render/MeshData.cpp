/*
 * Builds the vertices and indices of the primitive shapes and of line ribbons. BuildPrimitive
 * picks the shape and passes one mesh through the helpers, which append vertices with Add and
 * index them from where they landed; that lets a cylinder join a side and two discs in one mesh.
 * Sphere and cylinder sides both come from Revolve, which sweeps a profile about y. BuildRibbon
 * stands apart and lays a pair of vertices at each point of a path.
 */
#include "engine/render/MeshData.hpp"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine::render {
namespace {

// Slices round a full turn, 15 degrees each; Sphere uses half as many rings from pole to pole.
constexpr int kSegments = 24;

std::uint32_t Add(MeshData& mesh, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// The corners must go round the edge in order, since the two triangles share the diagonal from `a`
// to `c`.
void Quad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    const std::uint32_t i0 = Add(mesh, a, normal, {0, 1}), i1 = Add(mesh, b, normal, {0, 0}),
                        i2 = Add(mesh, c, normal, {1, 0}), i3 = Add(mesh, d, normal, {1, 1});
    mesh.indices.insert(mesh.indices.end(), {i0, i1, i2, i0, i2, i3});
}

void Box(MeshData& mesh) {
    // Six faces of four vertices each: corners are not shared, so each face keeps its own flat
    // normal. For axis 0 and side 0.5, n is (1, 0, 0), u is (0, 0.5, 0), v is (0, 0, 0.5), and the
    // first corner is (0.5, -0.5, -0.5).
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            glm::vec3 n(0), u(0), v(0);
            n[axis] = side * 2;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            Quad(mesh, c - u - v, c - u + v, c + u + v, c + u - v, n);
        }
}

// A surface of revolution about y: `profile(t)` gives (radius, height, normal's y part) along t in [0, 1].
template <typename Profile>
void Revolve(MeshData& mesh, int rings, Profile&& profile) {
    // Indices count from here, so the surface can follow others in the same mesh.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / rings;
        const glm::vec3 p = profile(t);  // radius, height, normal.y
        // The outward part that makes the normal's length 1: ny of 0.6 gives 0.8. The max keeps
        // rounding from putting a negative number under the root.
        const float ny = p.z, nr = std::sqrt(std::max(0.0f, 1 - ny * ny));
        // The first column is repeated at the end, so that u runs on to 1 at the seam instead of
        // jumping back to 0.
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2 * std::numbers::pi_v<float> * s / kSegments;
            const glm::vec3 dir(std::cos(a), 0, std::sin(a));
            Add(mesh, dir * p.x + glm::vec3(0, p.y, 0), glm::normalize(dir * nr + glm::vec3(0, ny, 0)),
                {static_cast<float>(s) / kSegments, t});
        }
    }
    const std::uint32_t stride = kSegments + 1;
    for (int r = 0; r < rings; ++r)
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            // `a` and `b` lie on ring r, `c` and `d` on the next one. With base 0, r 1 and s 2
            // they are 27, 28, 52 and 53.
            const std::uint32_t a = base + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
}

// A flat disc at height y facing up (+1) or down (-1).
void Disc(MeshData& mesh, float y, float radius, float facing) {
    const glm::vec3 n(0, facing, 0);
    // A disc has its own rim vertices because its normal differs from that of the side it closes.
    const std::uint32_t centre = Add(mesh, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * std::numbers::pi_v<float> * s / kSegments,
                    a1 = 2 * std::numbers::pi_v<float> * (s + 1) / kSegments;
        const std::uint32_t i0 = Add(mesh, {radius * std::cos(a0), y, radius * std::sin(a0)}, n, {0, 0});
        const std::uint32_t i1 = Add(mesh, {radius * std::cos(a1), y, radius * std::sin(a1)}, n, {1, 0});
        mesh.indices.insert(mesh.indices.end(), {centre, i0, i1});
    }
}

void Sphere(MeshData& mesh, float radius, float bottom, float top) {
    const int rings = kSegments / 2;
    // Lower half below `bottom`, upper half above `top`: a capsule when they differ.
    Revolve(mesh, rings, [&](float t) {
        // Runs from -90 degrees at the bottom pole (t = 0) to +90 at the top (t = 1); its sine is
        // also the normal's y part.
        const float polar = std::numbers::pi_v<float> * (t - 0.5f);
        const float y = radius * std::sin(polar) + (t < 0.5f ? bottom : top);
        return glm::vec3(radius * std::cos(polar), y, std::sin(polar));
    });
}

}  // namespace

MeshData BuildRibbon(const std::vector<glm::vec3>& points, float width, bool loop) {
    MeshData mesh;
    const std::size_t n = points.size();
    if (n < 2) return mesh;
    // Each point's side is across the mean direction of its two segments.
    for (std::size_t i = 0; i <= n; ++i) {
        // A loop visits its first point again with v = 1: four points give five pairs of vertices
        // and eight triangles.
        if (i == n && !loop) break;
        const std::size_t at = i % n;
        // At the ends of an open line the missing neighbour is the point itself, so the one
        // segment there sets the direction.
        const glm::vec3 prev = points[at == 0 ? (loop ? n - 1 : 0) : at - 1];
        const glm::vec3 next = points[at + 1 == n ? (loop ? 0 : at) : at + 1];
        glm::vec3 along = next - prev;
        // Without its height the direction gives a level side, so the ribbon does not bank on
        // slopes.
        along.y = 0;
        const float length = glm::length(along);
        // For a direction of (0, 0, 2) and width 1 the side is (0.5, 0, 0). Where the neighbours
        // coincide or differ only in height there is no direction, and the ribbon narrows to
        // nothing there instead of dividing by zero.
        const glm::vec3 side = length > 0 ? glm::vec3(along.z, 0, -along.x) / length * (width / 2) : glm::vec3(0);
        const float v = static_cast<float>(i) / static_cast<float>(n);
        Add(mesh, points[at] - side, {0, 1, 0}, {0, v});
        Add(mesh, points[at] + side, {0, 1, 0}, {1, v});
    }
    for (std::uint32_t i = 0; i + 3 < mesh.vertices.size(); i += 2)
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    return mesh;
}

// Must agree with BuildPrimitive: only the capsule reads `size` there, so scaling it as well would
// apply its size twice.
bool ScalesToSize(PrimitiveType type) { return type != PrimitiveType::Capsule; }

MeshData BuildPrimitive(PrimitiveType type, glm::vec3 size) {
    MeshData mesh;
    switch (type) {
        case PrimitiveType::None: break;
        case PrimitiveType::Box: Box(mesh); break;
        case PrimitiveType::Plane:
            Quad(mesh, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
            break;
        case PrimitiveType::Cylinder:
            // One band is enough for a straight side; the normal's y part of 0 points it straight
            // outwards.
            Revolve(mesh, 1, [](float t) { return glm::vec3(0.5f, t - 0.5f, 0); });
            Disc(mesh, 0.5f, 0.5f, 1);
            Disc(mesh, -0.5f, 0.5f, -1);
            break;
        case PrimitiveType::Sphere: Sphere(mesh, 0.5f, 0, 0); break;
        case PrimitiveType::Capsule: {
            // size.y is the full height: size (1, 2, 1) gives radius 0.5 and cap centres at -0.5
            // and 0.5, reaching from -1 to 1. A height below the diameter gives a plain sphere.
            const float radius = size.x / 2, straight = std::max(0.0f, size.y / 2 - radius);
            Sphere(mesh, radius, -straight, straight);
            break;
        }
    }
    return mesh;
}

}  // namespace engine::render
