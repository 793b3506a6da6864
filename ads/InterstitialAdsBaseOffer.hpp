#pragma once

#include <string>

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::ADS {

/// Shows an interstitial of the primary ad manager between scenes, except after the scenes
/// its subclass lists (and never when leaving "InitScene").
class InterstitialAdsBaseOffer : public SceneManagement::ISceneOffer {
public:
    using OfferReply = SceneManagement::OfferReply;

    int priority() const override { return -300; }
    bool type() const override { return true; }
    std::string OfferScene() const override { return {}; }
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }

    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    /// Not in "InitScene", not after a listed scene, and an interstitial is ready.
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
    /// Told after an interstitial was handed to the backend.
    virtual void OnShow(const std::string&) {}
};

}  // namespace ZUV::ADS
