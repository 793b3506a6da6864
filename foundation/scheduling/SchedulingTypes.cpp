#include "foundation/scheduling/SchedulingTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV {

/// Registers the scheduling agents and the scene-bound runner, which content may name.
void RegisterSchedulingTypes() {
    engine::TypeRegistry::RegisterComponent<NextFrameCall>("NextFrameCall");
    engine::TypeRegistry::RegisterComponent<CoroutineHandler>("CoroutineHandler");
    engine::TypeRegistry::RegisterComponent<CoroutineHandler::ForThisScene>("ForThisScene");
}

}  // namespace ZUV
