#pragma once

namespace ZUV {

/// Registers the utilities' components (EndlessRotation) with the type registry, once.
void RegisterUtilsTypes();

}  // namespace ZUV
