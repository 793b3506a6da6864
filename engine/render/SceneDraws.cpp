/*
 * Gathers from the live scene what the 3D part of a frame draws. Collect resets the earlier
 * result, makes a View of each camera, then walks the active objects from the scene roots, taking
 * the first enabled light and passing each object to AddObject. AddObject turns lines into
 * world-space ribbons and sorts meshes into groups of equal shape and material, one matrix per
 * object. The canvases are left untouched here.
 */
#include "engine/render/SceneDraws.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Camera.hpp"
#include "engine/Fog.hpp"
#include "engine/Light.hpp"
#include "engine/Line.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace engine::render {
namespace {

glm::vec3 Rgb(const Color& c, float scale = 1) { return glm::vec3(c.r, c.g, c.b) * scale; }

View ViewOf(const Camera& camera) {
    View view;
    view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.eye = camera.transform().position();
    view.clear = camera.backgroundColor;
    // Without an enabled Fog on the camera's own object, the view keeps its default of no fog.
    if (const auto* fog = camera.GetComponent<Fog>(); fog && fog->enabled())
        view.fog = true, view.fogColor = fog->color, view.fogStart = fog->start, view.fogEnd = fog->end;
    return view;
}

}  // namespace

void SceneDraws::Collect() {
    views.clear();
    draws.clear();
    lines.clear();
    objects = 0;
    // Back to the defaults, so a light that has since gone leaves nothing behind.
    lighting = Lighting{};
    for (const Camera* camera : Camera::allCameras()) views.push_back(ViewOf(*camera));
    if (!World::Exists()) return;
    bool lit = false;
    // The lambda receives itself as `self`, since it has no name of its own to recurse by.
    auto visit = [&](auto& self, const SceneObject& object) -> void {
        // An inactive object ends the walk for its whole subtree.
        if (!object.activeInHierarchy()) return;
        // Parents come before their children, so the first light in that order wins and later ones
        // are ignored.
        if (const auto* light = object.GetComponent<Light>(); light && light->enabled() && !lit) {
            lit = true;
            lighting = {object.transform().forward(), Rgb(light->color, light->intensity), Rgb(light->ambient)};
        }
        AddObject(object);
        for (const auto& child : object.children()) self(self, *child);
    };
    World::Get().scenes().ForEachRoot([&](SceneObject& root) { visit(visit, root); });
}

void SceneDraws::AddObject(const SceneObject& object) {
    if (const auto* line = object.GetComponent<Line>(); line && line->enabled()) {
        std::vector<glm::vec3> points;
        // The points follow the object's transform, but the width is used as it is, in world
        // units.
        for (const glm::vec3& p : line->points) points.push_back(object.transform().TransformPoint(p));
        if (auto ribbon = BuildRibbon(points, line->width, line->loop); !ribbon.indices.empty())
            lines.push_back({std::move(ribbon), line->color});
    }
    const auto* renderer = object.GetComponent<MeshRenderer>();
    const auto* filter = object.GetComponent<MeshFilter>();
    const bool model = filter && !filter->mesh.empty();
    // A model takes precedence over the primitive, so a filter set to None still draws when it
    // names a mesh.
    if (!renderer || !filter || !renderer->enabled() || (!model && filter->primitive == PrimitiveType::None)) return;
    const bool scaled = model || ScalesToSize(filter->primitive);
    // Scaled shapes all carry size 1 in the key, so boxes of size 2 and 5 share one group;
    // capsules of two sizes get a group each.
    const MeshKey mesh = model ? MeshKey{PrimitiveType::None, glm::vec3(1), filter->mesh}
                               : MeshKey{filter->primitive, scaled ? glm::vec3(1) : filter->size, {}};
    const Material material{renderer->color, renderer->texture, renderer->unlit};
    glm::mat4 place = object.transform().localToWorldMatrix();
    // Multiplied on the right, so the size acts along the object's own axes before its transform.
    if (scaled) place = glm::scale(place, filter->size);
    // Groups stay in the order their first object was met, so an unchanged scene walked in the
    // same order gives equal lists.
    auto group = std::find_if(draws.begin(), draws.end(),
                              [&](const InstancedDraw& d) { return d.mesh == mesh && d.material == material; });
    if (group == draws.end()) group = draws.insert(draws.end(), InstancedDraw{mesh, material, {}});
    group->models.push_back(place);
    ++objects;
}

}  // namespace engine::render
