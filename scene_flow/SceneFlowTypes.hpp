#pragma once

namespace ZUV::SceneManagement {

/// Registers the scene flow's components (the loading widgets LoadingIndicator, LoadingPercent,
/// LoadingProgressRect) with the type registry, and tells the key listener when a scene
/// change is in progress.
void RegisterSceneFlowTypes();

}  // namespace ZUV::SceneManagement
