#pragma once

#include "engine/Object.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"

namespace ZUV {

/// The persistent scene object "ServiceContainer" that hosts the framework's agents and,
/// under its service canvas "ServiceCanvas", the framework's own screen UI. Both are made
/// on first need and made again when they have been destroyed. Main thread only.
class ServiceContainer {
public:
    /// The service canvas's drawing order, above every scene canvas.
    static constexpr int kCanvasSortingOrder = 32766;

    /// The container object, created on demand.
    static engine::SceneObject& gameObject();
    /// The service canvas's placement rectangle, created on demand.
    static engine::UiRect& canvas();
    /// The container object if it exists now, else null; never creates it.
    static engine::SceneObject* container();

    /// A new component of type T on the container object.
    template <typename T>
    static T* AddComponent() {
        return gameObject().AddComponent<T>();
    }
    /// A new component of type T on the service canvas's object.
    template <typename T>
    static T* AddComponentUI() {
        return canvas().gameObject().AddComponent<T>();
    }

    /// A new instance of `source` as a child of the container, keeping its local placement.
    static engine::SceneObject* Instantiate(const engine::ObjectTemplate& source);
    /// A new instance under the service canvas; with `add_beginning` it becomes the first
    /// child, so service UI added later is drawn above it.
    static engine::SceneObject* InstantiateUI(const engine::ObjectTemplate& source, bool add_beginning);

    static void CheckContainer();
    static void CheckCanvas();

private:
    struct State {
        engine::Ref<engine::SceneObject> container;
        engine::Ref<engine::UiRect> canvas_container;
    };
    static State& state();
    static engine::UiRect& CreateServiceCanvas();
};

}  // namespace ZUV
