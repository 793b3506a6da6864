#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/SceneDraws.hpp"
#include "engine/render/UiMesh.hpp"

namespace engine::render {

class GlyphAtlas;
struct MeshData;

/// Draws a frame's scene draws and UI mesh with OpenGL 3.3 core (WebGL 2 in the browser) into the current context's
/// framebuffer. Needs a current context from construction to destruction.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Clears with the first view's colour (black without a camera), draws every view's
    /// objects and world-space canvases, then the screen's UI over them. Answers the draw
    /// calls made.
    int Draw(const SceneDraws& scene, const UiMesh& ui, GlyphAtlas& atlas, int width, int height);
    /// The framebuffer's pixels as RGBA, row 0 at the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;
    /// The framebuffer written to `file` as PNG; false when it cannot be written.
    bool WritePng(int width, int height, const std::filesystem::path& file) const;

private:
    struct Mesh;
    struct Picture;
    int DrawScene(const SceneDraws& scene);
    int DrawObjects(const SceneDraws& scene, bool seeThrough);
    int DrawLines(const SceneDraws& scene);
    int DrawCanvases(const SceneDraws& scene, const View& view);
    int DrawUi(const UiMesh& ui, int width, int height);
    /// Draws `ui`'s batches with its positions taken to clip space by `transform`.
    int DrawUiMesh(const UiMesh& ui, const glm::mat4& transform);
    void SetMaterial(const Color& color, bool unlit, const std::shared_ptr<const Texture>& texture);
    static void Upload(Mesh& mesh, const MeshData& data, unsigned instances, unsigned usage);
    Mesh& MeshFor(const MeshKey& key);
    unsigned TextureFor(const std::shared_ptr<const Texture>& texture);
    void UploadAtlas(const GlyphAtlas& atlas);

    unsigned meshProgram_ = 0, uiProgram_ = 0;
    unsigned uiArray_ = 0, uiBuffer_ = 0, instanceBuffer_ = 0, identityBuffer_ = 0;
    unsigned white_ = 0, atlasTexture_ = 0, smoothSampler_ = 0;
    std::uint64_t atlasRevision_ = ~0ull;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::unique_ptr<Mesh> lineMesh_;  ///< refilled for each line
    std::vector<MeshKey> meshKeys_;
    std::map<const Texture*, std::unique_ptr<Picture>> pictures_;
};

}  // namespace engine::render
