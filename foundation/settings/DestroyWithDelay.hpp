#pragma once

#include "engine/Component.hpp"

namespace ZUV {

/// Destroys its object a while after content calls OnStart.
class DestroyWithDelay : public engine::Component {
public:
    /// Delay in scaled seconds (authored).
    float seconds = 3;

    /// Bound in content: destroys this object `seconds` later.
    void OnStart();
};

}  // namespace ZUV
