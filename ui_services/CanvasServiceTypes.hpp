#pragma once

namespace ZUV {

/// Registers the canvas blocker and the pointer-click bases with the type registry, once.
void RegisterCanvasServiceTypes();

}  // namespace ZUV
