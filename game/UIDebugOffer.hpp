#pragma once

#include "engine/Component.hpp"

namespace ConceptLikeMirel {

/// A debugging offer panel of the scene banners, switched off as soon as it is made.
class UIDebugOffer : public engine::Component {
public:
    void Awake() override;
};

}  // namespace ConceptLikeMirel
