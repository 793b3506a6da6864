#pragma once

#include "engine/Component.hpp"

namespace ZUV::SceneManagement {

/// Shows the scene loader's progress as a bar: its own rectangle's right anchor sits at the
/// progress, while enabled.
class LoadingProgressRect final : public engine::Component {
public:
    /// Listens to the loader's progress and starts from an empty bar.
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the rectangle's maximum anchor to (`percent`, 1).
    void OnLoadProgressChange(float percent);
};

}  // namespace ZUV::SceneManagement
