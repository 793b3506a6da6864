#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.hpp"
#include "scene_flow/ILoadable.hpp"

namespace ZUV::SceneManagement {

class LoadResources;

/// Runs one loadable's routine for a LoadResources: nested routines run inline, depth first,
/// so that every step can report the loadable's progress and download text. A routine that
/// throws (or cannot be had) is logged with "Loadable" and left, and the change no longer
/// waits for the loadable. Runs only nested in its `loader`; ends once that is gone.
class HandleLoadable : public engine::IEnumerator {
public:
    HandleLoadable(std::shared_ptr<ILoadable> loadable, std::weak_ptr<LoadResources> loader);

    bool MoveNext() override;
    engine::Yield Current() const override { return current_; }
    void Reset() override {}

private:
    enum class Stage { Start, Resumed, Ending };

    /// Advances the top routine until one yields something for the runner; false when all ended.
    bool Advance(LoadResources& loader);

    std::shared_ptr<ILoadable> loadable_;
    std::weak_ptr<LoadResources> loader_;
    std::vector<std::shared_ptr<engine::IEnumerator>> stack_;
    engine::Yield current_;
    Stage stage_ = Stage::Start;
};

}  // namespace ZUV::SceneManagement
