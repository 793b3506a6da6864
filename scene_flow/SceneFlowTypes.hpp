#pragma once

namespace ZUV::SceneManagement {

/// Registers the scene flow's components (the loading widgets LoadingIndicator, LoadingPercent,
/// LoadingProgressRect) with the type registry.
void RegisterSceneFlowTypes();

}  // namespace ZUV::SceneManagement
