#pragma once

#include <vector>

#include "engine/EngineFwd.hpp"
#include "engine/UiDrawOrder.hpp"
#include "engine/render/UiMesh.hpp"

namespace engine::render {

class GlyphAtlas;

/// Turns the UI's draw order into triangles: images (plain, sprite, sliced by the sprite's
/// border, filled by `fillAmount` along their fill method) and texts set with the atlas.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(GlyphAtlas& atlas) : atlas_(atlas) {}

    /// Refills `mesh` with `items`, back to front, in the items' units. The atlas's frame is
    /// begun by the caller, once for every mesh of a frame.
    void Build(const std::vector<UiDrawItem>& items, UiMesh& mesh);

private:
    void AddImage(const UiDrawItem& item, const Image& image, UiMesh& mesh);
    void AddText(const UiDrawItem& item, const Text& text, UiMesh& mesh);

    GlyphAtlas& atlas_;
};

}  // namespace engine::render
