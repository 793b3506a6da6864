/*
 * Assembles a UI object with a scaler and a canvas, then makes sure an event system is there
 * before handing the canvas back. The overload taking a drawing order builds on the first one and
 * answers the rectangle.
 */
#include "foundation/utils/CanvasFactory.hpp"

#include "engine/CanvasScaler.hpp"
#include "engine/EventSystem.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"

namespace ZUV {

engine::Canvas* CanvasFactory::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                            engine::UiRect*& rectTran) {
    engine::SceneObject* object = engine::SceneObject::CreateUI(nameObj);
    rectTran = object->rect();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = renderMode;
    CreateEventSystemIfNotExist();
    return canvas;
}

engine::UiRect* CanvasFactory::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                            int sortingOrder) {
    engine::UiRect* rect = nullptr;
    // The inner call fills `rect` through its reference parameter, and the order is then set on
    // the canvas it returns.
    CreateCanvas(nameObj, renderMode, rect)->sortingOrder = sortingOrder;
    return rect;
}

void CanvasFactory::CreateEventSystemIfNotExist() {
    // A current event system ends the call here, so a further canvas reuses it and adds no second
    // one.
    if (engine::EventSystem::current()) return;
    engine::SceneObject* object = engine::SceneObject::Create("EventSystem");
    object->AddComponent<engine::EventSystem>();
    object->SetActive(true);
}

}  // namespace ZUV
