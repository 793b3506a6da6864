#pragma once

#include "engine/Component.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/Object.hpp"

namespace Gameplay {

/// Names the mesh whose size the editing tools measure; it does nothing at run time.
class MeshSize : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> meshFilter;
};

}  // namespace Gameplay
