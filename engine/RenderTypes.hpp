#pragma once

namespace engine {

/// Registers the components the renderer draws from (MeshFilter, MeshRenderer, Line, Light,
/// Fog)
/// with the type registry.
void RegisterRenderTypes();

}  // namespace engine
