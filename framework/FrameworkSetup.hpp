#pragma once

namespace ZUV {

/// Registers the platform's types and every framework layer's, in layer order; fills the hooks
/// that lower layers offer the higher ones; adds the framework's developer-menu entries; and
/// installs the start-up hooks every program on the framework needs: the splash video before
/// the first scene, the scene loader and the pause after it.
void RegisterFramework();

}  // namespace ZUV
