#pragma once

#include "engine/Delegate.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV {

/// The queue of NextFrameCall under the name background callers know it by.
class MainThreadDispatcher : public NextFrameCall {
public:
    /// Runs `action` on the main thread at the next frame; callable from any thread.
    static void Enqueue(const engine::Action& action) { Add(action); }
};

}  // namespace ZUV
