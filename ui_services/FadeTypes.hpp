#pragma once

namespace ZUV {

/// Registers the fade service's component (ServiceFade) with the type registry, once.
void RegisterFadeTypes();

}  // namespace ZUV
