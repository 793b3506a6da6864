/*
 * Enters the lifecycle agents in the engine's type registry, each under a string name.
 */
#include "foundation/lifecycle/LifecycleTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "foundation/lifecycle/ApplicationEventAgent.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "foundation/lifecycle/OrientationMonitor.hpp"

namespace ZUV {

/// Registers the lifecycle agents, which content may name.
void RegisterLifecycleTypes() {
    // The string is a separate literal, so renaming the class does not change the name that
    // content uses.
    engine::TypeRegistry::RegisterComponent<ApplicationEventAgent>("ApplicationEventAgent");
    engine::TypeRegistry::RegisterComponent<KeyListener>("KeyListener");
    engine::TypeRegistry::RegisterComponent<OrientationMonitor>("OrientationMonitor");
}

}  // namespace ZUV
