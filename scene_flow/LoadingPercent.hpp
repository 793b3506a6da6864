#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class Text;
}

namespace ZUV::SceneManagement {

/// Shows the scene loader's progress as a percentage with one decimal ("45.6%") in the text on
/// its object, while enabled.
class LoadingPercent final : public engine::Component {
public:
    /// The text on this object, taken when created.
    engine::Ref<engine::Text> percent_field;

    void Awake() override;
    /// Listens to the loader's progress and shows nothing until the first report.
    void OnEnable() override;
    void OnDisable() override;

    /// Writes `percent` (0..1) as a percentage.
    void UpdatePercent(float percent);

private:
    void Show(std::string text);
};

}  // namespace ZUV::SceneManagement
