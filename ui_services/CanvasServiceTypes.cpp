/*
 * Makes the click components known to the type registry by name, including the names used by older
 * scenes.
 */
#include "ui_services/CanvasServiceTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "ui_services/CanvasBlocker.hpp"
#include "ui_services/PointerClickHandler.hpp"

namespace ZUV {

void RegisterCanvasServiceTypes() {
    using engine::TypeRegistry;
    // CanvasBlocker is registered first, so finding it means an earlier call has been here.
    if (TypeRegistry::Find("CanvasBlocker")) return;
    TypeRegistry::RegisterComponent<CanvasBlocker>("CanvasBlocker");
    // Registered before PointerClickHandler, which names it as its base.
    TypeRegistry::RegisterComponent<PointerClickBase>("PointerClickBase");
    TypeRegistry::RegisterComponent<PointerClickHandler>("PointerClickHandler").Base<PointerClickBase>();
    // Names older stored scenes use for the same components.
    TypeRegistry::Alias("Linker.CanvasBlocker", "CanvasBlocker");
    TypeRegistry::Alias("Linker.PointerClickHandler", "PointerClickHandler");
}

}  // namespace ZUV
