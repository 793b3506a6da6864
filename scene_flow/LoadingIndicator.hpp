#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class Image;
}

namespace ZUV::SceneManagement {

/// Shows the scene loader's progress as the fill amount of the image on its object, while
/// enabled.
class LoadingIndicator final : public engine::Component {
public:
    /// The fill image on this object, taken when created.
    engine::Ref<engine::Image> indicator;

    void Awake() override;
    /// Listens to the loader's progress and starts from an empty fill.
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the fill amount to `progress`.
    void UpdateIndicator(float progress);
};

}  // namespace ZUV::SceneManagement
