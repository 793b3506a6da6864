#include "engine/render/SceneDraws.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Camera.hpp"
#include "engine/Fog.hpp"
#include "engine/Light.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/MeshData.hpp"

namespace engine::render {
namespace {

glm::vec3 Rgb(const Color& c, float scale = 1) { return glm::vec3(c.r, c.g, c.b) * scale; }

View ViewOf(const Camera& camera) {
    View view;
    view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.eye = camera.transform().position();
    view.clear = camera.backgroundColor;
    if (const auto* fog = camera.GetComponent<Fog>(); fog && fog->enabled())
        view.fog = true, view.fogColor = fog->color, view.fogStart = fog->start, view.fogEnd = fog->end;
    return view;
}

}  // namespace

void SceneDraws::Collect() {
    views.clear();
    draws.clear();
    objects = 0;
    lighting = Lighting{};
    for (const Camera* camera : Camera::allCameras()) views.push_back(ViewOf(*camera));
    if (!World::Exists()) return;
    bool lit = false;
    auto visit = [&](auto& self, const SceneObject& object) -> void {
        if (!object.activeInHierarchy()) return;
        if (const auto* light = object.GetComponent<Light>(); light && light->enabled() && !lit) {
            lit = true;
            lighting = {object.transform().forward(), Rgb(light->color, light->intensity), Rgb(light->ambient)};
        }
        const auto* renderer = object.GetComponent<MeshRenderer>();
        const auto* filter = object.GetComponent<MeshFilter>();
        const bool model = filter && !filter->mesh.empty();
        if (renderer && filter && renderer->enabled() && (model || filter->primitive != PrimitiveType::None)) {
            const bool scaled = model || ScalesToSize(filter->primitive);
            const MeshKey mesh = model ? MeshKey{PrimitiveType::None, glm::vec3(1), filter->mesh}
                                       : MeshKey{filter->primitive, scaled ? glm::vec3(1) : filter->size, {}};
            const Material material{renderer->color, renderer->texture, renderer->unlit};
            glm::mat4 model = object.transform().localToWorldMatrix();
            if (scaled) model = glm::scale(model, filter->size);
            auto group = std::find_if(draws.begin(), draws.end(),
                                      [&](const InstancedDraw& d) { return d.mesh == mesh && d.material == material; });
            if (group == draws.end()) group = draws.insert(draws.end(), InstancedDraw{mesh, material, {}});
            group->models.push_back(model);
            ++objects;
        }
        for (const auto& child : object.children()) self(self, *child);
    };
    World::Get().scenes().ForEachRoot([&](SceneObject& root) { visit(visit, root); });
}

}  // namespace engine::render
