#include "scene_flow/SceneFlowTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "scene_flow/LoadingIndicator.hpp"
#include "scene_flow/LoadingPercent.hpp"
#include "scene_flow/LoadingProgressRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

void RegisterSceneFlowTypes() {
    // On every registration: the listener's class-level state may have been reset since the last.
    KeyListener::set_isLoadingLevel(&SceneLoaderBase::IsLoadingLevel);
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<LoadingIndicator>("LoadingIndicator")
        .Method("UpdateIndicator", &LoadingIndicator::UpdateIndicator);
    TypeRegistry::RegisterComponent<LoadingPercent>("LoadingPercent")
        .Method("UpdatePercent", &LoadingPercent::UpdatePercent);
    TypeRegistry::RegisterComponent<LoadingProgressRect>("LoadingProgressRect")
        .Method("OnLoadProgressChange", &LoadingProgressRect::OnLoadProgressChange);
}

}  // namespace ZUV::SceneManagement
