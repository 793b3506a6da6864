#pragma once

#include <string>

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::ADS {

/// What the interstitial offers share: an advert offer with no scene of its own, asked with the
/// scene being left.
class AdvertSceneOffer : public SceneManagement::ISceneOffer {
public:
    using OfferReply = SceneManagement::OfferReply;

    bool type() const override { return true; }
    std::string OfferScene() const override { return {}; }
    bool IsValid() override { return true; }
    /// Whether an interstitial may follow `current_scene`.
    virtual bool CanBeShown(const std::string& current_scene) = 0;
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
    /// Told after an interstitial was handed to the backend.
    virtual void OnShow(const std::string&) {}
};

}  // namespace ZUV::ADS
