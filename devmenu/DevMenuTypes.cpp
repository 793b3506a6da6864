/*
 * Registers the HiddenInformation component with the type registry, binding two fields and a
 * method to string names that do not follow a member's renaming.
 */
#include "devmenu/DevMenuTypes.hpp"

#include "devmenu/HiddenInformation.hpp"
#include "engine/TypeRegistry.hpp"

namespace ZUV {

void RegisterDevMenuTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<HiddenInformation>("HiddenInformation")
        .Field("active", &HiddenInformation::active)
        .Field("clicksInRow", &HiddenInformation::clicksInRow)
        .Method("ClearCountClicks", &HiddenInformation::ClearCountClicks);
}

}  // namespace ZUV
