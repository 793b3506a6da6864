#pragma once

namespace ZUV {

/// Registers ApplicationEventAgent, KeyListener and OrientationMonitor as component types.
void RegisterLifecycleTypes();

}  // namespace ZUV
