/*
 * Lets a scene change wait for an engine load operation. Made from none, the wrapper starts out
 * disposed and so counts as done. Both methods return the object itself, so calls can be chained.
 */
#include "scene_flow/LoadableAsyncOperation.hpp"

#include <functional>

#include "engine/Exception.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<engine::AsyncOperation> operation)
    : operation(std::move(operation)) {
    // `this->` matters: the parameter of the same name has been moved from and is empty here.
    if (this->operation) hashCode = std::to_string(std::hash<const void*>{}(this->operation.get()));
    else disposed = true;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(const CompleteHandler& onComplete) {
    if (!onComplete) throw engine::ArgumentNullException("onComplete");
    // Once disposed, the handler runs before this call returns.
    if (disposed) onComplete(operation.get());
    else operation->add_completed([onComplete](engine::AsyncOperation& done) { onComplete(&done); });
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

}  // namespace ZUV::SceneManagement
