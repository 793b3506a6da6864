#pragma once

namespace engine {

/// Registers the engine's own component types with the type registry.
void RegisterEngineTypes();

}  // namespace engine
