#pragma once

namespace ZUV {

/// Registers the shared screens' components (fade, panels, message, views, canvas blocker,
/// click bases) and the names older stored scenes use for them.
void RegisterUiServiceTypes();

}  // namespace ZUV
