#pragma once

#include "engine/Component.hpp"

namespace ZUV {

/// Kept so that older scenes still load: it hides its own object when created.
class UpdateAppButton : public engine::Component {
public:
    void Awake() override;
};

}  // namespace ZUV
