#pragma once

namespace engine {

/// Registers every component type of the engine: objects and UI rectangles, widgets, physics
/// and what the renderer draws from.
void RegisterEngine();

}  // namespace engine
