#include "engine/render/WorldCanvases.hpp"

#include <cmath>

#include "engine/Canvas.hpp"
#include "engine/Graphic.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

namespace engine::render {
namespace {

bool InWorld(const Canvas& canvas) {
    return canvas.isActiveAndEnabled() && canvas.renderMode == RenderMode::WorldSpace && canvas.isRootCanvas();
}

// A canvas scaled to nothing shows nothing, and its units have no size to measure widgets in.
bool Flat(const Canvas& canvas) {
    const glm::vec3 scale = canvas.transform().lossyScale();
    return std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f;
}

void FindCanvases(const SceneObject& object, std::vector<const Canvas*>& found) {
    if (!object.activeInHierarchy()) return;
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && InWorld(*canvas)) {
        if (!Flat(*canvas)) found.push_back(canvas);
        return;  // canvases nested in it are part of it
    }
    for (const auto& child : object.children()) FindCanvases(*child, found);
}

// Depth first, as on screen: a widget's corners are flattened into the canvas's plane, in its
// units, and its scale is relative to the canvas (font sizes are in canvas units).
void CollectWidgets(const SceneObject& object, const Transform& canvas, float alpha, std::vector<UiDrawItem>& items) {
    if (!object.activeInHierarchy()) return;
    if (const auto* group = object.GetComponent<OpacityGroup>(); group && group->enabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    const UiRect* rect = object.rect();
    if (const auto* graphic = object.GetComponent<Graphic>(); graphic && rect && graphic->isActiveAndEnabled()) {
        UiDrawItem item{graphic, {}, alpha, std::nullopt, false, rect->lossyScale().x / canvas.lossyScale().x};
        const auto world = rect->GetWorldCorners();
        for (int i = 0; i < 4; ++i) item.corners[i] = glm::vec2(canvas.InverseTransformPoint(world[i]));
        items.push_back(item);
    }
    for (const auto& child : object.children()) CollectWidgets(*child, canvas, alpha, items);
}

}  // namespace

void WorldCanvases::Collect(UiMeshBuilder& builder, std::vector<CanvasDraw>& draws) {
    std::vector<const Canvas*> canvases;
    if (World::Exists()) World::Get().scenes().ForEachRoot([&](SceneObject& root) { FindCanvases(root, canvases); });
    draws.resize(canvases.size());
    std::vector<UiDrawItem> items;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const SceneObject& object = canvases[i]->gameObject();
        const Transform& place = object.transform();
        const glm::vec2 middle = object.rect() ? object.rect()->rect().center() : glm::vec2(0);
        draws[i].model = place.localToWorldMatrix();
        draws[i].centre = place.TransformPoint({middle, 0});
        items.clear();
        CollectWidgets(object, place, 1, items);
        builder.Build(items, draws[i].mesh);
    }
}

}  // namespace engine::render
