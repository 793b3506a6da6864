#pragma once

namespace ZUV {

/// Registers NextFrameCall, CoroutineHandler and ForThisScene as component types.
void RegisterSchedulingTypes();

}  // namespace ZUV
