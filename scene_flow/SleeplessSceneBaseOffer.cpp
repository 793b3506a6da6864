/*
 * Moves the screen's sleep timeout along with the scene changes. IsEmpty, IsValid and TryShow can
 * each set it through SetNeverSleep, so the last one to do so decides.
 */
#include "scene_flow/SleeplessSceneBaseOffer.hpp"

#include "engine/Screen.hpp"

namespace ZUV::SceneManagement {
namespace {

constexpr int kSleepSeconds = 60;

bool Listed(const SceneNames* scenes) { return scenes && !scenes->empty(); }

}  // namespace

// The always-awake case sets the timeout here, because the answer true marks the offer as not
// needed.
bool SleeplessSceneBaseOffer::IsEmpty() {
    if (IsNeverSleepScreen()) {
        SetNeverSleep(true);
        return true;
    }
    return !Listed(ScenesList());
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (Listed(ScenesList())) return true;
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // A change to the scene already shown leaves the timeout as it is.
    if (target_scene != current_scene) SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
    const SceneNames* scenes = ScenesList();
    return scenes && scenes->contains(target_scene);
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool neverSleep) {
    engine::Screen::set_sleepTimeout(neverSleep ? engine::SleepTimeout::NeverSleep : kSleepSeconds);
}

}  // namespace ZUV::SceneManagement
