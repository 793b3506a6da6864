#pragma once

namespace ZUV {

/// Registers ApplicationEventAgent, KeyListener and OrientationMonitor as component types, and
/// PauseManager's class-level SetPause and TogglePause.
void RegisterLifecycleTypes();

}  // namespace ZUV
