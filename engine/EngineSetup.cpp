/*
 * Runs the four registration functions in a fixed order, so one call registers all their types.
 */
#include "engine/EngineSetup.hpp"

#include "engine/EngineTypes.hpp"
#include "engine/PhysicsTypes.hpp"
#include "engine/RenderTypes.hpp"
#include "engine/WidgetTypes.hpp"

namespace engine {

void RegisterEngine() {
    RegisterEngineTypes();
    RegisterWidgetTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
}

}  // namespace engine
