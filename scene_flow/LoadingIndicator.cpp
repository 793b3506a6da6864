/*
 * Passes the loader's progress to the image while the component is enabled. OnDisable must build
 * the same object and method pair as OnEnable, because the loader finds the handler to remove by
 * comparison.
 */
#include "scene_flow/LoadingIndicator.hpp"

#include "engine/Image.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

void LoadingIndicator::Awake() { indicator = GetComponent<engine::Image>(); }

void LoadingIndicator::OnEnable() {
    SceneLoaderBase::add_OnLoadProgressChange({this, &LoadingIndicator::UpdateIndicator});
    UpdateIndicator(0);
}

void LoadingIndicator::OnDisable() {
    SceneLoaderBase::remove_OnLoadProgressChange({this, &LoadingIndicator::UpdateIndicator});
}

void LoadingIndicator::UpdateIndicator(float progress) {
    if (engine::Image* image = indicator.get()) image->set_fillAmount(progress);
}

}  // namespace ZUV::SceneManagement
