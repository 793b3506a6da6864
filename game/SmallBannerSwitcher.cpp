/*
 * Forwards banner requests from anywhere in the code to the scene's SmallBannerHolder, found anew
 * on each call. Without a holder, the call logs an error and does nothing else. The two hide calls
 * also reach past the holder to the ads manager.
 */
#include "game/SmallBannerSwitcher.hpp"

#include "ads/AdsManager.hpp"
#include "engine/Log.hpp"
#include "game/SmallBannerHolder.hpp"

namespace ConceptLikeMirel {
namespace {

Game::SmallBannerHolder* Holder() {
    Game::SmallBannerHolder* holder = Game::SmallBannerHolder::Instance();
    if (!holder) engine::Log::Error("Внимание! добавить префаб SmallBannerHolder");
    return holder;
}

}  // namespace

void SmallBannerSwitcher::HideAllAndNullLast() {
    auto* holder = Holder();
    // Leaving here also skips the ads manager's banner, so without a holder neither kind is
    // hidden.
    if (!holder) return;
    holder->HideAllAndNullLast();
    ZUV::ADS::AdsManager::HideSmallBanner();
}

// Differs from HideAllAndNullLast only in the holder call, which keeps the last banner for a later
// TryLastBannerShow.
void SmallBannerSwitcher::HideAllAndDontNullLast() {
    auto* holder = Holder();
    if (!holder) return;
    holder->HideAllAndDontNullLast();
    ZUV::ADS::AdsManager::HideSmallBanner();
}

void SmallBannerSwitcher::SmallBannerShow() { SmallBannerShow(platform::ads::BannerSize::SmartBanner); }

void SmallBannerSwitcher::SmallBannerShow(platform::ads::BannerSize adSize) {
    if (auto* holder = Holder()) holder->Show(adSize);
}

void SmallBannerSwitcher::SmallBannerShow(platform::ads::BannerSize adSize, platform::ads::BannerPosition adPosition) {
    if (auto* holder = Holder()) holder->Show(adSize, adPosition);
}

void SmallBannerSwitcher::TryLastBannerShow() {
    if (auto* holder = Holder()) holder->TryShowLast();
}

void SmallBannerSwitcher::AddBlocker(engine::SceneObject* _go) {
    if (auto* holder = Holder()) holder->AddBlocker(_go);
}

void SmallBannerSwitcher::RemoveBlocker(engine::SceneObject* _go) {
    if (auto* holder = Holder()) holder->RemoveBlocker(_go);
}

}  // namespace ConceptLikeMirel
