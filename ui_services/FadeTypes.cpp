/*
 * Makes ServiceFade known to the type registry; a repeated call returns at the first lookup.
 */
#include "ui_services/FadeTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV {

void RegisterFadeTypes() {
    if (engine::TypeRegistry::Find("ServiceFade")) return;
    engine::TypeRegistry::RegisterComponent<ServiceFade>("ServiceFade");
}

}  // namespace ZUV
