#pragma once

#include <memory>

#include "engine/AsyncOperation.hpp"
#include "scene_flow/LoadableAsyncOperation.hpp"

namespace ZUV::SceneManagement {

/// Completion callbacks for engine load operations.
class LoadableExtensions {
public:
    /// Calls `callback` when `operation` completes (at once with none for a none operation).
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<engine::AsyncOperation> operation,
                                                              const LoadableAsyncOperation::CompleteHandler& callback);
};

}  // namespace ZUV::SceneManagement
