/*
 * Enters EndlessRotation in the type registry under a text name, with one field and one method
 * named likewise.
 */
#include "foundation/utils/UtilsTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "foundation/utils/EndlessRotation.hpp"

namespace ZUV {

void RegisterUtilsTypes() {
    engine::TypeRegistry::RegisterComponent<EndlessRotation>("EndlessRotation")
        .Field("current_speed", &EndlessRotation::current_speed)
        .Method("set_speed", &EndlessRotation::set_speed);
}

}  // namespace ZUV
