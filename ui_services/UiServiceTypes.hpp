#pragma once

namespace ZUV {

/// Registers the shared screens' components (fade, panels, message, views, canvas blocker,
/// click bases, the pause, settings and quit panels, buttons, links, the quality menu and the
/// offline plug) and
/// the names older stored scenes use for them.
void RegisterUiServiceTypes();

}  // namespace ZUV
