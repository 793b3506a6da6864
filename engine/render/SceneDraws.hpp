#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Color.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/Texture.hpp"
#include "engine/render/MeshData.hpp"
#include "engine/render/UiMesh.hpp"

namespace engine::render {

/// A shape as the renderer caches it: a model's resource, a unit primitive, or a capsule of
/// one size.
struct MeshKey {
    PrimitiveType primitive = PrimitiveType::None;
    glm::vec3 size{1, 1, 1};  ///< only for shapes not scaled to size (capsules)
    std::string model;        ///< a glTF model's resource path, instead of the primitive
    friend bool operator==(const MeshKey&, const MeshKey&) = default;
};

struct Material {
    Color color{1, 1, 1, 1};
    std::shared_ptr<const Texture> texture;
    bool unlit = false;
    friend bool operator==(const Material&, const Material&) = default;
};

/// Every object sharing one shape and one material: one instanced draw call.
struct InstancedDraw {
    MeshKey mesh;
    Material material;
    std::vector<glm::mat4> models;
    friend bool operator==(const InstancedDraw&, const InstancedDraw&) = default;
};

/// A line's ribbon, already in world space: one draw call.
struct LineDraw {
    MeshData ribbon;
    Color color;
    friend bool operator==(const LineDraw&, const LineDraw&) = default;
};

/// A world-space canvas: its widgets' triangles in the canvas's own units, which `model` places
/// in the world.
struct CanvasDraw {
    glm::mat4 model{1};
    glm::vec3 centre{0, 0, 0};  ///< the middle of its rectangle in the world, to order canvases by
    UiMesh mesh;
    friend bool operator==(const CanvasDraw&, const CanvasDraw&) = default;
};

struct View {
    glm::mat4 viewProjection{1};
    glm::vec3 eye{0, 0, 0};
    Color clear{0, 0, 0, 1};
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;
    friend bool operator==(const View&, const View&) = default;
};

struct Lighting {
    glm::vec3 direction{0, -1, 0};  ///< the way the light travels
    glm::vec3 color{0, 0, 0};
    glm::vec3 ambient{1, 1, 1};  ///< with no light in the scene, colours show as they are
    friend bool operator==(const Lighting&, const Lighting&) = default;
};

/// The 3D part of a frame: the enabled cameras in order, the light, the grouped objects, the
/// lines and the world-space canvases.
struct SceneDraws {
    std::vector<View> views;
    Lighting lighting;
    std::vector<InstancedDraw> draws;
    std::vector<LineDraw> lines;
    /// Filled by FrameBuilder, which holds the glyphs their texts need.
    std::vector<CanvasDraw> canvases;
    int objects = 0;

    /// Draws the same picture as `other`: every list equal (textures by identity).
    friend bool operator==(const SceneDraws&, const SceneDraws&) = default;
    /// Reads the loaded and persistent scenes (cameras, the first light, objects with a
    /// MeshFilter and an enabled MeshRenderer, enabled lines) into `this`.
    void Collect();

private:
    void AddObject(const SceneObject& object);
};

}  // namespace engine::render
