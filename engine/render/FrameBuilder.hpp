#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/render/GlyphAtlas.hpp"
#include "engine/render/SceneDraws.hpp"
#include "engine/render/UiMesh.hpp"
#include "engine/render/UiMeshBuilder.hpp"

namespace engine::render {

/// The one place the renderer reads the scene: each frame it walks the cameras, the light,
/// the meshes, the world-space canvases and the screen's UI into draw lists, on the CPU and
/// without a graphics context.
class FrameBuilder {
public:
    /// The engine's UI face (DejaVu Sans).
    static std::filesystem::path DefaultFont();

    explicit FrameBuilder(const std::filesystem::path& font = DefaultFont());

    /// Reads the current scene into scene() (world-space canvases included) and ui(); the
    /// lists built before are kept to compare with.
    void Build();
    /// The last Build gave the same frame as the one before it, glyphs included.
    bool SameAsBefore() const;

    const SceneDraws& scene() const { return scene_; }
    const UiMesh& ui() const { return ui_; }
    GlyphAtlas& atlas() { return atlas_; }

private:
    GlyphAtlas atlas_;
    UiMeshBuilder uiBuilder_{atlas_};
    SceneDraws scene_, sceneBefore_;
    UiMesh ui_, uiBefore_;
    std::uint64_t atlasBefore_ = 0;  ///< the glyphs' revision the frame before sampled
};

}  // namespace engine::render
