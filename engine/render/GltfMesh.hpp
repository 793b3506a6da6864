#pragma once

#include <string>
#include <string_view>

#include "engine/render/MeshData.hpp"

namespace engine::render {

/// The triangles of every mesh in a glTF 2.0 file's default scene (a .glb, or a .gltf with its
/// buffers embedded), placed by their nodes: positions, normals (up where the file has none)
/// and first texture coordinates, mirrored in x from glTF's right-handed axes into the engine's.
/// Pictures and materials in the file are ignored. Empty, with
/// `error` saying why, for bytes that are no such file.
MeshData ReadGltf(std::string_view bytes, std::string& error);

}  // namespace engine::render
