#pragma once

#include "engine/Component.hpp"

namespace engine {

/// Opacity and input settings shared by a UI object and its children.
class OpacityGroup final : public Component {
public:
    /// Opacity multiplied into every widget below, 0 (invisible) to 1.
    float alpha = 1;
    /// Widgets below accept input.
    bool interactable = true;
    /// Widgets below stop pointer rays.
    bool blocksRaycasts = true;
    /// Groups on parent objects do not apply below this one.
    bool ignoreParentGroups = false;
};

}  // namespace engine
