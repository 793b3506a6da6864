#pragma once

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::SceneManagement {

/// Ends a shown offer scene.
class SceneOfferExtension {
public:
    /// Hands the offer to the change in progress; without one, makes the change the offer
    /// interrupted (to the loader's suspended scene).
    static void CompleteOffer(ISceneOffer& offer);
};

}  // namespace ZUV::SceneManagement
