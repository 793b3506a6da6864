#pragma once

namespace ZUV::SceneManagement {

/// Registers the scene flow's components (the loading widgets LoadingIndicator, LoadingPercent,
/// LoadingProgressRect) with the type registry, once.
void RegisterSceneFlowTypes();

}  // namespace ZUV::SceneManagement
