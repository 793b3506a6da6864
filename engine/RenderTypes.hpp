#pragma once

namespace engine {

/// Registers the components the renderer draws from (MeshFilter, MeshRenderer, Light, Fog)
/// with the type registry.
void RegisterRenderTypes();

}  // namespace engine
