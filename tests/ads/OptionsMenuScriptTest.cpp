/*
 * Checks that opening the options menu takes the small ad banner off the screen and that closing
 * it brings the banner back, both in the manager's flag and in the banner view.
 */
#include "engine/SceneObject.hpp"
#include "gameplay/world/OptionsMenuScript.hpp"
#include "platform/ads/AdView.hpp"
#include "tests/ads/AdsFixture.hpp"

namespace {

class OptionsMenuScriptTest : public zuv::test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        CreateBackend();
    }
};

TEST_F(OptionsMenuScriptTest, TheOptionsMenuHidesTheSmallBannerWhileItIsOpen) {
    SwitchTo("MainMenu");
    ASSERT_TRUE(AdsManager::GetBannerVisible());
    auto* options = engine::SceneObject::Create("Options")->AddComponent<Gameplay::OptionsMenuScript>();
    options->ShowOptionsMenu();
    // The banner is given one frame to follow the menu before it is checked.
    Step();
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    EXPECT_FALSE(AdsManager::bannerView()->isActive());
    options->HideOptionsMenu();
    Step();
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_TRUE(AdsManager::bannerView()->isActive());
}

}  // namespace
