/*
 * Registers the three loading widgets with the type registry under string names, each together
 * with the method that takes the progress value.
 */
#include "scene_flow/SceneFlowTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "scene_flow/LoadingIndicator.hpp"
#include "scene_flow/LoadingPercent.hpp"
#include "scene_flow/LoadingProgressRect.hpp"

namespace ZUV::SceneManagement {

void RegisterSceneFlowTypes() {
    using engine::TypeRegistry;
    // The registered names are plain strings, so renaming the class or its method in C++ does not
    // change them.
    TypeRegistry::RegisterComponent<LoadingIndicator>("LoadingIndicator")
        .Method("UpdateIndicator", &LoadingIndicator::UpdateIndicator);
    TypeRegistry::RegisterComponent<LoadingPercent>("LoadingPercent")
        .Method("UpdatePercent", &LoadingPercent::UpdatePercent);
    TypeRegistry::RegisterComponent<LoadingProgressRect>("LoadingProgressRect")
        .Method("OnLoadProgressChange", &LoadingProgressRect::OnLoadProgressChange);
}

}  // namespace ZUV::SceneManagement
