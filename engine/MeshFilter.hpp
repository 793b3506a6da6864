#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

/// Shapes the renderer builds itself, centred on the object: a box of `size`, a plane of
/// size.x × size.z facing up, and a cylinder, sphere or capsule standing along y whose
/// diameter is size.x and height size.y.
ENGINE_ENUM(PrimitiveType, int, None, Box, Plane, Cylinder, Sphere, Capsule)

/// The shape an object shows: a primitive, or a glTF 2.0 model among the resources.
class MeshFilter final : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    /// The primitive's size; a model's scale (1: as authored).
    glm::vec3 size{1, 1, 1};
    /// A model's resource path ("Cars/Sedan": a .glb, or a .gltf with embedded buffers), drawn
    /// instead of the primitive when set.
    std::string mesh;
};

}  // namespace engine
