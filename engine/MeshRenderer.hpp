#pragma once

#include <memory>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"

namespace engine {

/// Draws its object's MeshFilter shape with a material: a colour, optionally a texture
/// multiplied by it, lit by the scene's Light unless `unlit`. Objects with the same shape and
/// material are drawn together in one call.
class MeshRenderer final : public Component {
public:
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;
    /// Drawn in its plain colour, without light or fog (markers, route lines).
    bool unlit = false;
};

}  // namespace engine
