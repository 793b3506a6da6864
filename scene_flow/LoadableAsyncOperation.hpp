#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.hpp"
#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/ILoadable.hpp"

namespace ZUV::SceneManagement {

/// An engine load operation as a loadable, and its own routine: it waits until the operation
/// is done. Made from none it is done at once. Owned by a std::shared_ptr.
class LoadableAsyncOperation : public ILoadable,
                               public engine::IEnumerator,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using CompleteHandler = engine::Delegate<void(engine::AsyncOperation*)>;

    explicit LoadableAsyncOperation(std::shared_ptr<engine::AsyncOperation> operation);

    std::shared_ptr<engine::AsyncOperation> operation;
    bool disposed = false;
    /// The operation's hash as decimal text; empty without an operation.
    std::string hashCode;

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || !operation || operation->isDone(); }
    float progress() const override { return operation ? operation->progress() : 0.0f; }
    std::string GetProgressBytesString() const override { return {}; }
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override { return shared_from_this(); }
    void Dispose() override { disposed = true; }

    /// Calls `onComplete` with the operation once it completes (at once when disposed).
    /// Throws engine::ArgumentNullException for a none handler.
    LoadableAsyncOperation& OnComplete(const CompleteHandler& onComplete);
    /// Makes the next scene change wait for the operation.
    LoadableAsyncOperation& LoadForNextScene();

    bool MoveNext() override { return !isDone(); }
    engine::Yield Current() const override { return {}; }
    void Reset() override { disposed = false; }
};

}  // namespace ZUV::SceneManagement
