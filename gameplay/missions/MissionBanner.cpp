/*
 * Shows short mission messages on a panel and hides it after a countdown. Announce finds the
 * current banner through state held in the engine's context, builds the localized text and passes
 * it to Show, which starts the countdown that Update runs down. Without a banner, Announce does
 * nothing.
 */
#include "gameplay/missions/MissionBanner.hpp"

#include "engine/Context.hpp"
#include "engine/Time.hpp"
#include "localization/LocalizationManager.hpp"

namespace RaceMissions {
namespace {

struct MissionBannerState {
    engine::Ref<MissionBanner> instance;
};

MissionBannerState& CurrentMissionBanner() { return engine::Context::Of<MissionBannerState>(); }

const char* BannerKey(MissionBanner::Moment moment) {
    switch (moment) {
        case MissionBanner::Moment::started: return "mission_banner_started";
        case MissionBanner::Moment::stepReached: return "mission_banner_step";
        case MissionBanner::Moment::completed: return "mission_banner_complete";
        case MissionBanner::Moment::failed: return "mission_banner_failed";
    }
    return "";
}

}  // namespace

MissionBanner* MissionBanner::Instance() { return CurrentMissionBanner().instance.get(); }

void MissionBanner::Announce(Moment moment, int reward) {
    if (MissionBanner* banner = Instance()) banner->Show(Text(moment, reward));
}

std::string MissionBanner::Text(Moment moment, int reward) {
    std::string text = ZUV::LocalizationManager::GetString(BannerKey(moment));
    // A completed mission with reward 150 gets "  +150" after its text; a reward of 0, or any
    // other moment, gets no suffix.
    if (moment == Moment::completed && reward >= 1) text += "  +" + std::to_string(reward);
    return text;
}

void MissionBanner::Show(const std::string& text) {
    if (_text) _text->text = text;
    if (_panel) _panel->SetActive(true);
    // A new message replaces the one on show and restarts the full time.
    left_ = _seconds;
}

void MissionBanner::OnEnable() { CurrentMissionBanner().instance = this; }

void MissionBanner::OnDisable() {
    left_ = 0;
    if (_panel) _panel->SetActive(false);
}

void MissionBanner::Update() {
    if (left_ <= 0) return;
    // With 2 seconds and frames of 0.5, the panel is hidden on the fourth update.
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0 && _panel) _panel->SetActive(false);
}

}  // namespace RaceMissions
