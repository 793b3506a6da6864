#pragma once

#include <string>

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::SceneManagement {

/// Keeps the screen awake in chosen scenes: asked at each change, it sets the screen's sleep
/// timeout for the target (never in a listed scene, else 60 seconds). Shows nothing.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    int priority() const override { return 80; }
    bool type() const override { return false; }
    std::string OfferScene() const override { return {}; }
    bool CanBeShown(const std::string&, const std::string&) override { return false; }

    /// True (not needed) when the screen never sleeps anyway, or no scene is listed.
    bool IsEmpty() override;
    /// Scenes are listed; otherwise the timeout goes back to 60 seconds and the offer is dropped.
    bool IsValid() override;
    /// Sets the timeout for a change to another scene; always `Skipped`.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    /// The screen must never sleep, in every scene.
    virtual bool IsNeverSleepScreen() { return false; }
    /// `target_scene` is listed.
    virtual bool IsNotSleep(const std::string& target_scene);

    /// The screen's sleep timeout: never when `neverSleep`, else 60 seconds.
    static void SetNeverSleep(bool neverSleep);
    [[deprecated("use SetNeverSleep")]] static void SetSleepTimeout(bool neverSleep) { SetNeverSleep(neverSleep); }
};

}  // namespace ZUV::SceneManagement
