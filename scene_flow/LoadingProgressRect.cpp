/*
 * Stretches the bar by moving only the horizontal part of the maximum anchor, the vertical part
 * staying at 1. The subscription made in OnEnable is undone in OnDisable with an equal handler, by
 * which the loader finds it.
 */
#include "scene_flow/LoadingProgressRect.hpp"

#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

void LoadingProgressRect::OnEnable() {
    SceneLoaderBase::add_OnLoadProgressChange({this, &LoadingProgressRect::OnLoadProgressChange});
    OnLoadProgressChange(0);
}

void LoadingProgressRect::OnDisable() {
    SceneLoaderBase::remove_OnLoadProgressChange({this, &LoadingProgressRect::OnLoadProgressChange});
}

// A non-UI object has no rectangle to stretch.
void LoadingProgressRect::OnLoadProgressChange(float percent) {
    if (engine::UiRect* rect = gameObject().rect()) rect->anchorMax = {percent, 1};
}

}  // namespace ZUV::SceneManagement
