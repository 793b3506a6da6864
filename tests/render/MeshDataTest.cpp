/*
 * Checks generated geometry by its numbers alone, with no window: how far each primitive reaches,
 * that its indices are usable, and where a ribbon's vertices fall.
 */
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/MeshData.hpp"

namespace {

using engine::PrimitiveType;
using engine::render::BuildPrimitive;
using engine::render::BuildRibbon;

// Unit primitives span [-0.5, 0.5] (a plane has no height); a capsule keeps its size.
TEST(MeshData, PrimitivesFillTheirUnitBox) {
    struct Case {
        PrimitiveType type;
        // The extent is the reach from the origin, half the size: a capsule 3 high reaches 1.5.
        glm::vec3 size, extent;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Plane, {1, 1, 1}, {0.5f, 0, 0.5f}},
        {PrimitiveType::Cylinder, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Sphere, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {1, 3, 1}, {0.5f, 1.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const auto mesh = BuildPrimitive(c.type, c.size);
        glm::vec3 hi(-1e9f);
        // Folding both sides together with abs keeps the farthest reach on each axis; a mesh
        // without vertices would stay at -1e9 and fail.
        for (const auto& v : mesh.vertices) hi = glm::max(hi, glm::abs(v.position));
        EXPECT_NEAR(glm::length(hi - c.extent), 0, 1e-4f) << engine::EnumName(c.type);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // An index equal to the vertex count is already past the end.
        for (auto i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    }
    EXPECT_TRUE(BuildPrimitive(PrimitiveType::None).indices.empty());
}

TEST(MeshData, RibbonRunsThroughItsPointsAtItsWidth) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    const auto open = BuildRibbon(points, 2, false);
    // Each point gives a pair of vertices that neighbouring segments share, so three points make
    // six, not eight.
    ASSERT_EQ(open.vertices.size(), 6u);
    EXPECT_EQ(open.indices.size(), 12u);                       // two segments of two triangles
    EXPECT_EQ(open.vertices[0].position, glm::vec3(0, 0, 1));  // across the first segment, 1 each side
    EXPECT_EQ(open.vertices[1].position, glm::vec3(0, 0, -1));
    const auto closed = BuildRibbon(points, 2, true);
    // Three segments of six indices each.
    EXPECT_EQ(closed.indices.size(), 18u);  // and back to the start
    // A single point has no segment to draw.
    EXPECT_TRUE(BuildRibbon({{0, 0, 0}}, 2, false).indices.empty());
}

}  // namespace
