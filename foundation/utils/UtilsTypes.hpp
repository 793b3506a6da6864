#pragma once

namespace ZUV {

/// Registers the utilities' components (EndlessRotation) with the type registry.
void RegisterUtilsTypes();

}  // namespace ZUV
