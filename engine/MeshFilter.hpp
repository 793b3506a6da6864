#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

/// Shapes the renderer builds itself, centred on the object: a box of `size`, a plane of
/// size.x × size.z facing up, and a cylinder, sphere or capsule standing along y whose
/// diameter is size.x and height size.y.
ENGINE_ENUM(PrimitiveType, int, None, Box, Plane, Cylinder, Sphere, Capsule)

/// The shape an object shows.
class MeshFilter final : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    glm::vec3 size{1, 1, 1};
};

}  // namespace engine
