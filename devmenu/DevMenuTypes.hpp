#pragma once

namespace ZUV {

/// Registers the developer menu's component HiddenInformation.
void RegisterDevMenuTypes();

}  // namespace ZUV
