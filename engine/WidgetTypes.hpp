#pragma once

namespace engine {

/// Registers the engine's widget components (Camera, OpacityGroup, Animator) with the type
/// registry, once.
void RegisterWidgetTypes();

}  // namespace engine
