#pragma once

#include <vector>

#include "engine/render/SceneDraws.hpp"
#include "engine/render/UiMeshBuilder.hpp"

namespace engine::render {

/// The canvases drawn in the 3D view: every active, enabled root canvas in world space, each
/// as a mesh in its own units (its rectangle's plane) placed by its object's transform.
/// Widgets are drawn as on screen, tinted by the groups' alpha; scroll masks do not apply,
/// and these canvases take no pointer hits.
class WorldCanvases {
public:
    /// Refills `draws` from the loaded and persistent scenes, one per canvas in tree order.
    static void Collect(UiMeshBuilder& builder, std::vector<CanvasDraw>& draws);
};

}  // namespace engine::render
