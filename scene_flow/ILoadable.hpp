#pragma once

#include <memory>
#include <string>

#include "engine/Routine.hpp"

namespace ZUV::SceneManagement {

/// Work a scene change waits for: the loader runs or awaits it while the screen is covered.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// Names the loadable; `SceneLoaderBase::RemoveLoadable(identifier)` removes by it.
    virtual std::string identifier() const = 0;
    /// The work is finished (or abandoned).
    virtual bool isDone() const = 0;
    /// Share of the work done, 0..1.
    virtual float progress() const = 0;
    /// Download text such as a byte count; empty when there is nothing to show.
    virtual std::string GetProgressBytesString() const = 0;
    /// The routine the loader runs to do or await the work; none means nothing to run.
    virtual std::shared_ptr<engine::IEnumerator> GetEnumerator() = 0;
    /// Abandons the work; afterwards `isDone` is true.
    virtual void Dispose() = 0;
};

}  // namespace ZUV::SceneManagement
