/*
 * Drives the small banner through its static switcher and checks which scene banners end up
 * active. Most tests build a holder with MakeHolder, run the switcher or a component that acts on
 * the banners, and read the state back. The switcher takes no holder argument and finds the
 * current one by itself, so one test also covers a holder that went away with its scene.
 */
#include <vector>

#include "engine/SceneObject.hpp"
#include "game/BannerDelayActivator.hpp"
#include "game/SmallBannerByShopSwitcher.hpp"
#include "game/SmallBannerHolder.hpp"
#include "game/SmallBannerSwitcher.hpp"
#include "tests/ads/AdsFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ConceptLikeMirel::SmallBannerSwitcher;
using Game::SmallBannerHolder;
using platform::ads::BannerPosition;
using platform::ads::BannerSize;

class SmallBannerHolderTest : public zuv::test::AdsFixture {
protected:
    /// A holder with one inactive scene banner of each of the given sizes.
    SmallBannerHolder* MakeHolder(std::vector<BannerSize> sizes) {
        auto* root = engine::SceneObject::Create("SmallBannerHolder");
        std::vector<engine::Ref<Game::SceneBannerHolder>> held;
        for (BannerSize size : sizes) {
            auto* child = engine::SceneObject::Create("SceneBanner", &root->transform());
            // Starts inactive, so a banner found active later can only come from the call under
            // test.
            child->SetActive(false);
            auto* holder = child->AddComponent<Game::SceneBannerHolder>();
            holder->BannerSize = size;
            holder->SceneBanner = child->AddComponent<platform::ads::SceneBanner>();
            held.push_back(holder);
            banners.push_back(child);
        }
        auto* holder = root->AddComponent<SmallBannerHolder>();
        // The list keeps the order of `sizes`, so index i means the same banner in
        // holder->banners, in the fixture's `banners` and in Active().
        holder->banners = held;
        SmallBannerHolder::add_OnBannerVisibilityChanged([this](bool visible) { told.push_back(visible); });
        return holder;
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (auto* banner : banners) active.push_back(banner->activeSelf());
        return active;
    }

    std::vector<engine::SceneObject*> banners;
    std::vector<bool> told;
};

TEST_F(SmallBannerHolderTest, TheHolderShowsTheBannerOfTheAskedSizeAndRemembersIt) {
    auto* holder = MakeHolder({BannerSize::Banner, BannerSize::SmartBanner});
    EXPECT_EQ(SmallBannerHolder::Instance(), holder);
    // Without arguments the SmartBanner is chosen, the second of the two, which gives (false,
    // true).
    SmallBannerSwitcher::SmallBannerShow();
    EXPECT_THAT(Active(), ElementsAre(false, true));
    SmallBannerSwitcher::SmallBannerShow(BannerSize::Banner, BannerPosition::TopLeft);
    EXPECT_THAT(Active(), ElementsAre(true, false));
    EXPECT_EQ(holder->banners[0]->SceneBanner->position, BannerPosition::TopLeft);
    // This form of hiding keeps the last banner remembered, so TryLastBannerShow can bring it
    // back; HideAllAndNullLast below forgets it, and the next try only logs.
    SmallBannerSwitcher::HideAllAndDontNullLast();
    EXPECT_THAT(Active(), ElementsAre(false, false));
    SmallBannerSwitcher::TryLastBannerShow();
    EXPECT_THAT(Active(), ElementsAre(true, false));
    SmallBannerSwitcher::HideAllAndNullLast();
    SmallBannerSwitcher::TryLastBannerShow();
    EXPECT_THAT(Active(), ElementsAre(false, false));
    EXPECT_EQ(CountLog("ВНИМАНИЕ! _lastShownBanner NULL"), 1);
    // In call order: show, show in the other size, hide, last one again, hide. A change of size
    // tells true again with no false in between, and the try without a remembered banner tells
    // nothing.
    EXPECT_THAT(told, ElementsAre(true, true, false, true, false));
}

TEST_F(SmallBannerHolderTest, AShopBlocksTheLastBannerUntilItHides) {
    MakeHolder({BannerSize::SmartBanner});
    auto* shop = engine::SceneObject::Create("Shop")->AddComponent<Game::SmallBannerByShopSwitcher>();
    SmallBannerSwitcher::SmallBannerShow();
    // The opening shop has to take down the banner shown just before and also refuse the later
    // request; closing it brings the banner back without another call.
    shop->ShopManager_OnShow();
    SmallBannerSwitcher::TryLastBannerShow();
    EXPECT_THAT(Active(), ElementsAre(false)) << "blocked";
    shop->ShopManager_OnHide();
    EXPECT_THAT(Active(), ElementsAre(true));
}

TEST_F(SmallBannerHolderTest, TheHolderOfAGoneSceneIsNoneAndTheSwitcherSaysSo) {
    MakeHolder({BannerSize::SmartBanner});
    SwitchTo("MainMenu");
    // From here on `banners` refers to objects of the old scene, so Active() is not used in this
    // test.
    EXPECT_EQ(SmallBannerHolder::Instance(), nullptr);
    SmallBannerSwitcher::SmallBannerShow();
    SmallBannerSwitcher::HideAllAndNullLast();
    EXPECT_EQ(CountLog("Внимание! добавить префаб SmallBannerHolder"), 2);
}

TEST_F(SmallBannerHolderTest, ADelayedActivationShowsItsSceneBannerAfterOneSecondOfGameTime) {
    MakeHolder({BannerSize::SmartBanner});
    auto* activator = engine::SceneObject::Create("Activator")->AddComponent<Game::BannerDelayActivator>();
    activator->banner = banners[0]->GetComponent<platform::ads::SceneBanner>();
    activator->DelayBannerActivation();
    // 0.95 s is just short of the one second delay, and 0.95 + 0.1 = 1.05 s is just past it.
    Advance(0.95);
    EXPECT_FALSE(banners[0]->activeSelf());
    Advance(0.1);
    EXPECT_TRUE(banners[0]->activeSelf());
}

}  // namespace
