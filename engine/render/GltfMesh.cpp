/*
 * Turns glTF bytes held in memory into one flat triangle mesh. ReadGltf lets tinygltf parse them,
 * AddNode walks the scene's node tree and multiplies each node's matrix onto its parent's, and
 * AddPrimitive appends the placed vertices and the indices. Floats and Indices copy accessor data
 * out of the raw buffers and answer with an empty list when it cannot be used, which AddPrimitive
 * takes as "skip" or "use a default". Every primitive goes into the same MeshData, so its indices
 * are shifted by the vertices already there.
 */
#include "engine/render/GltfMesh.hpp"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace engine::render {
namespace {

// Pictures are not read: the material's colour comes from the MeshRenderer.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Reports success, so that a file containing pictures still parses.
    return true;
}

// The accessor's elements as floats, `width` per element; empty when it is not of that shape.
std::vector<float> Floats(const tinygltf::Model& model, int index, int width) {
    // An attribute the primitive lacks arrives here as -1 and comes back empty.
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) return {};
    const tinygltf::Accessor& accessor = model.accessors[index];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        tinygltf::GetNumComponentsInType(accessor.type) != width || accessor.bufferView < 0)
        return {};
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
    // A byteStride of 0 means tightly packed, so three floats step by 12 bytes; interleaved data
    // gives a larger step.
    const std::size_t stride = view.byteStride ? view.byteStride : width * sizeof(float);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 24 end at byte 60, not 72. A count of 0 is tested first because count - 1 would wrap
    // round.
    if (accessor.count == 0 || start + (accessor.count - 1) * stride + width * sizeof(float) > data.size()) return {};
    std::vector<float> out(accessor.count * width);
    // Copied with memcpy because the bytes need not be aligned for float.
    for (std::size_t i = 0; i < accessor.count; ++i)
        std::memcpy(&out[i * width], data.data() + start + i * stride, width * sizeof(float));
    return out;
}

// The index accessor as 32-bit indices, or 0, 1, 2… for `vertices` when the primitive has none.
std::vector<std::uint32_t> Indices(const tinygltf::Model& model, int index, std::size_t vertices) {
    std::vector<std::uint32_t> out;
    // With no vertices this is empty too, and AddPrimitive then skips the primitive.
    if (index < 0) {
        for (std::uint32_t i = 0; i < vertices; ++i) out.push_back(i);
        return out;
    }
    if (index >= static_cast<int>(model.accessors.size())) return out;
    const tinygltf::Accessor& accessor = model.accessors[index];
    if (accessor.bufferView < 0) return out;
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    const std::size_t stride = view.byteStride ? view.byteStride : size, start = view.byteOffset + accessor.byteOffset;
    if (size < 1 || accessor.count == 0 || start + (accessor.count - 1) * stride + size > data.size()) return out;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        // Starts at zero so that a one- or two-byte index leaves the upper bytes clear: bytes 05
        // 01 read as 0x0105, 261.
        std::uint32_t value = 0;
        std::memcpy(&value, data.data() + start + i * stride, static_cast<std::size_t>(size));  // little-endian
        // One index past the vertices drops the whole list, and with it the primitive, so the mesh
        // never points at a vertex that is not there.
        if (value >= vertices) return {};
        out.push_back(value);
    }
    return out;
}

// A node gives either a whole matrix, column-major as glm's are, or separate parts. The parts
// multiply as translation * rotation * scale, so a point is scaled first and moved last; another
// order would shear or displace children.
glm::mat4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return glm::mat4(glm::make_mat4(node.matrix.data()));
    glm::mat4 m(1);
    if (node.translation.size() == 3) m = glm::translate(m, glm::vec3(glm::make_vec3(node.translation.data())));
    // glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(glm::make_vec3(node.scale.data())));
    return m;
}

void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const glm::mat4& place,
                  MeshData& mesh) {
    // Strips, fans, lines and points are skipped. A mode of -1 is one left unset, for which glTF's
    // default is triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) return;
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    const std::vector<float> positions = Floats(model, attribute("POSITION"), 3);
    const std::size_t count = positions.size() / 3;
    const std::vector<float> normals = Floats(model, attribute("NORMAL"), 3),
                             uvs = Floats(model, attribute("TEXCOORD_0"), 2);
    const std::vector<std::uint32_t> indices = Indices(model, primitive.indices, count);
    // Nothing has been appended yet, so leaving here keeps the mesh as it was.
    if (count == 0 || indices.empty()) return;
    // glTF's axes are right-handed: mirrored in x they are the engine's, front still along +z.
    const glm::vec3 mirror(-1, 1, 1);
    // The inverse transpose keeps normals perpendicular under uneven scale: scaled by (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the edge (1, -1, 0) that is now
    // (2, -1, 0).
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
    // Taken before the loop adds vertices: after a primitive of 24 vertices, the next one's index
    // 0 is stored as 24.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 p = glm::make_vec3(&positions[i * 3]);
        const glm::vec3 n = normals.size() == positions.size() ? glm::make_vec3(&normals[i * 3]) : glm::vec3(0, 1, 0);
        const glm::vec2 uv = uvs.size() == count * 2 ? glm::make_vec2(&uvs[i * 2]) : glm::vec2(0);
        // Mirroring comes after placement, so the node matrices work in glTF's axes throughout: a
        // placed point (2, 1, 3) is stored as (-2, 1, 3).
        mesh.vertices.push_back({mirror * glm::vec3(place * glm::vec4(p, 1)), mirror * glm::normalize(turn * n), uv});
    }
    // One or two indices left over at the end are dropped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        mesh.indices.insert(mesh.indices.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
}

void AddNode(const tinygltf::Model& model, int index, const glm::mat4& parent, MeshData& mesh, int depth) {
    // The depth limit ends the descent when a chain of children leads back to an earlier node.
    if (index < 0 || index >= static_cast<int>(model.nodes.size()) || depth > 64) return;
    const tinygltf::Node& node = model.nodes[index];
    const glm::mat4 place = parent * NodeMatrix(node);
    if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()))
        for (const auto& primitive : model.meshes[node.mesh].primitives) AddPrimitive(model, primitive, place, mesh);
    // A node without a mesh still passes its placement on to its children.
    for (int child : node.children) AddNode(model, child, place, mesh, depth + 1);
}

}  // namespace

MeshData ReadGltf(std::string_view bytes, std::string& error) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model model;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A binary file begins with these four bytes; substr also copes with input shorter than that.
    const bool binary = bytes.substr(0, 4) == "glTF";
    const bool read =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, data, static_cast<unsigned>(bytes.size()))
               : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()),
                                            "");
    MeshData mesh;
    if (!read) return mesh;
    // defaultScene is negative when the file names none, and the first scene is taken. A file
    // without scenes falls through to the message below.
    const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (scene < static_cast<int>(model.scenes.size()))
        for (int node : model.scenes[scene].nodes) AddNode(model, node, glm::mat4(1), mesh, 0);
    // Set only while `error` is empty, so that a message already there is kept.
    if (mesh.indices.empty() && error.empty()) error = "no triangles in its default scene";
    return mesh;
}

}  // namespace engine::render
