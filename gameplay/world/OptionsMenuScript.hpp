#pragma once

#include "engine/Component.hpp"

namespace Gameplay {

/// The options menu keeps the small banner out of its way. Bound to its buttons.
class OptionsMenuScript : public engine::Component {
public:
    /// Hides the small banner.
    void ShowOptionsMenu();
    /// Shows the small banner again.
    void HideOptionsMenu();
};

}  // namespace Gameplay
