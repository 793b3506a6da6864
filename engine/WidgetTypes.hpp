#pragma once

namespace engine {

/// Registers the engine's widget components (camera, canvas, opacity group, animator, images,
/// texts, buttons, toggles, scroll areas, input fields, layout groups, event system) with the
/// type registry.
void RegisterWidgetTypes();

}  // namespace engine
