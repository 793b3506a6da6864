#include "foundation/lifecycle/LifecycleTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "foundation/lifecycle/ApplicationEventAgent.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "foundation/lifecycle/OrientationMonitor.hpp"
#include "foundation/lifecycle/PauseManager.hpp"

namespace ZUV {

/// Registers the lifecycle agents, which content may name, and the game's pause, which a
/// tester may call.
void RegisterLifecycleTypes() {
    engine::TypeRegistry::RegisterComponent<ApplicationEventAgent>("ApplicationEventAgent");
    engine::TypeRegistry::RegisterComponent<KeyListener>("KeyListener");
    engine::TypeRegistry::RegisterComponent<OrientationMonitor>("OrientationMonitor");
    engine::TypeRegistry::RegisterStatic<PauseManager>("PauseManager")
        .Method("SetPause", &PauseManager::SetPause)
        .Method("TogglePause", &PauseManager::TogglePause);
}

}  // namespace ZUV
