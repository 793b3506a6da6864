#pragma once

#include <string>

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::ADS {

/// Shows an interstitial of the promo ad manager, only after the scenes its subclass lists and
/// only while adverts beyond the minimum are not allowed.
class PremiumInterAdBaseOffer : public SceneManagement::ISceneOffer {
public:
    using OfferReply = SceneManagement::OfferReply;

    int priority() const override { return -290; }
    bool type() const override { return true; }
    std::string OfferScene() const override { return {}; }
    /// No scene listed.
    bool IsEmpty() override;
    bool IsValid() override { return true; }

    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    /// Not in "InitScene", additional adverts not allowed, and the current scene listed.
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
    /// Told after an interstitial was handed to the backend.
    virtual void OnShow(const std::string&) {}
};

}  // namespace ZUV::ADS
