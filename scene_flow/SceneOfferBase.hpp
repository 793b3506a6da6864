#pragma once

#include <limits>
#include <string>

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::SceneManagement {

/// Base of offers that show a scene of their own before the target: from the scenes in
/// `ScenesList()`, at most once per `Interval`. The offer scene calls `OnComplete()` when the
/// player is done with it, and the interrupted change follows.
class SceneOfferBase : public ISceneOffer {
public:
    /// Seconds between two showings.
    static constexpr float default_interval = 65.0f;

    /// Game time of the last completion.
    float last_show_time = std::numeric_limits<float>::lowest();
    /// The offer may also show when the change stays in the same scene.
    bool allowOnSameScene = false;

    /// The target of the change in progress (or the current scene).
    std::string target_scene() const;

    bool IsValid() override { return true; }
    /// No scenes listed, or an offer scene that cannot be loaded.
    bool IsEmpty() override;
    /// Empty, "None", or a scene the engine cannot load.
    bool IsInvalidOfferScene(const std::string& scene_name) const;
    static bool IsInvalidScenesList(const SceneNames* scenes_list);
    /// The engine can load a scene of that name.
    static bool SceneExistInBuild(const std::string& scene_name);
    /// The device has a connection and `current_scene` is listed.
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }
    /// Seconds between two showings from `current_scene`.
    virtual float Interval(const std::string&) { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene);
    /// Redirects the change to the offer's scene when due (does not consult CanBeShown).
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    /// The reply to give when showing.
    virtual OfferReply OnShow(const std::string&) { return OfferReply::ShownNoAds; }
    /// Called by the offer scene when the player is done with it: the interrupted change follows.
    virtual void OnComplete();
    /// Obsolete: answers `Skipped` (called by OnComplete).
    virtual OfferReply OnClose() { return OfferReply::Skipped; }
};

}  // namespace ZUV::SceneManagement
