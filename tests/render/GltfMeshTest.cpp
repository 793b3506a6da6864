/*
 * Gives ReadGltf the shipped tile, then input it has to refuse, and checks both the mesh and the
 * error text. The good case pins down vertex places, index order and an empty error; each bad case
 * must give no indices and some message.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/GltfMesh.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::render::ReadGltf;

std::string TileFile() {
    std::ifstream in(zuv::test::EngineFixture::contentDir() / "resources/Models/Tile.gltf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tile: a 2×2 square facing up at glTF x 0..2, z -1..1, lifted 1 by its node.
TEST(GltfMesh, ReadsTrianglesPlacedByTheirNodesInTheEnginesAxes) {
    std::string error;
    const auto mesh = ReadGltf(TileFile(), error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Two triangles share the diagonal from 0 to 2; the order within each sets which side faces
    // up.
    EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 2, 1, 0, 3, 2));
    EXPECT_EQ(mesh.vertices[1].position, glm::vec3(-2, 1, -1));  // x mirrored, y lifted
    EXPECT_EQ(mesh.vertices[3].position, glm::vec3(0, 1, 1));
    EXPECT_EQ(mesh.vertices[2].normal, glm::vec3(0, 1, 0));
}

TEST(GltfMesh, FilesItCannotUseGiveNoTrianglesAndSayWhy) {
    std::string external = TileFile();
    const auto uri = external.find("data:");
    // Only the text up to the closing quote is replaced, so the JSON stays well formed.
    external.replace(uri, external.find('"', uri) - uri, "tile.bin");
    const std::string cases[] = {
        "not a model",
        "glTF\x02\x00\x00\x00garbage",
        external,  // buffers beside the file are not read
        R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": []}]})",
    };
    for (const std::string& bytes : cases) {
        // Fresh for each case, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_TRUE(ReadGltf(bytes, error).indices.empty()) << bytes.substr(0, 40);
        EXPECT_NE(error, "") << bytes.substr(0, 40);
    }
}

}  // namespace
