/*
 * Wraps the operation in a shared loadable, attaches the callback, and hands the loadable back so
 * that more calls can follow.
 */
#include "scene_flow/LoadableExtensions.hpp"

namespace ZUV::SceneManagement {

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    std::shared_ptr<engine::AsyncOperation> operation, const LoadableAsyncOperation::CompleteHandler& callback) {
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(callback);
    return loadable;
}

}  // namespace ZUV::SceneManagement
