#include "foundation/settings/ServiceContainer.hpp"

#include <type_traits>

#include "engine/Context.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/CanvasFactory.hpp"

namespace ZUV {
namespace {

// An object waiting for its end-of-frame destruction would take new services down with it.
template <typename T>
bool Alive(const engine::Ref<T>& ref) {
    const T* object = ref.get();
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) return object && !object->isDestroying();
    else return object && !object->gameObject().isDestroying();
}

}  // namespace

ServiceContainer::State& ServiceContainer::state() {
    return engine::Context::Of<State>();
}

engine::SceneObject& ServiceContainer::gameObject() {
    CheckContainer();
    return *state().container;
}

engine::UiRect& ServiceContainer::canvas() {
    CheckCanvas();
    return *state().canvas_container;
}

engine::SceneObject* ServiceContainer::container() {
    return Alive(state().container) ? state().container.get() : nullptr;
}

engine::SceneObject* ServiceContainer::Instantiate(const engine::ObjectTemplate& source) {
    return source.Instantiate(&gameObject().transform());
}

engine::SceneObject* ServiceContainer::InstantiateUI(const engine::ObjectTemplate& source, bool add_beginning) {
    // Instantiating under a parent keeps the template's local placement, anchored position included.
    engine::SceneObject* instance = source.Instantiate(&canvas());
    if (instance && add_beginning) instance->transform().SetAsFirstSibling();
    return instance;
}

void ServiceContainer::CheckContainer() {
    State& s = state();
    if (Alive(s.container)) return;
    engine::SceneObject* object = engine::SceneObject::Create("ServiceContainer");
    engine::SceneObject::DontDestroyOnLoad(object);
    s.container = object;
}

void ServiceContainer::CheckCanvas() {
    CheckContainer();
    State& s = state();
    if (Alive(s.canvas_container)) return;
    engine::UiRect& rect = CreateServiceCanvas();
    rect.SetParent(&s.container->transform(), false);
    s.canvas_container = &rect;
}

// The one place that makes the service canvas: a screen overlay drawn above every scene canvas.
engine::UiRect& ServiceContainer::CreateServiceCanvas() {
    return *CanvasFactory::CreateCanvas("ServiceCanvas", engine::RenderMode::ScreenSpaceOverlay, kCanvasSortingOrder);
}

}  // namespace ZUV
