#pragma once

namespace ZUV::SceneManagement {

/// Registers the loading widgets (LoadingIndicator, LoadingPercent, LoadingProgressRect) with
/// the type registry, once.
void RegisterLoadingWidgetTypes();

}  // namespace ZUV::SceneManagement
