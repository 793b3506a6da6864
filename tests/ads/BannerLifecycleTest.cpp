/*
 * Checks when the small banner is visible and how its listeners follow it. The fixture creates the
 * backend, then tests change scenes, start fades, add views or turn kinds off, and read the result
 * from the view itself and from the BannerShown and BannerHidden entries in the journal. A forced
 * show overrides the scene's rules until the next scene change or refresh. The last tests cover
 * how lifecycles are listed as fade receivers and how the panel collider takes its size from the
 * banner.
 */
#include <string>
#include <vector>

#include "ads/BannerPannelCollider.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "game/SmallBannerHolder.hpp"
#include "game/SmallBannerLifecycle.hpp"
#include "game/SmallBannerSwitcher.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/SceneBanner.hpp"
#include "tests/ads/AdsFixture.hpp"
#include "ui_services/OrderedViewsManager.hpp"
#include "ui_services/ServiceFade.hpp"

namespace {

using ::testing::ElementsAre;
using ZUV::ADS::AdsInterop;
using ZUV::ADS::AdTypeFlags;
using ZUV::ADS::BannerListener;
using ZUV::ADS::BannerPosition;

// Does nothing when its visibility changes; its mere presence in the ordered views is what hides
// the banner.
struct Panel : ZUV::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

class BannerLifecycleTest : public zuv::test::AdsFixture {
protected:
    void SetUp() override {
        // The base set-up has to run before the backend is created on top of it.
        AdsFixture::SetUp();
        CreateBackend();
    }
    static bool ViewActive() { return AdsManager::bannerView()->isActive(); }
};

TEST_F(BannerLifecycleTest, TheGameShowsTheBannerAtTheTopCentreExceptInItsBannedScenes) {
    // The cast gives null for any lifecycle that is not the game's class, so this proves which
    // class is installed.
    ASSERT_NE(std::dynamic_pointer_cast<Game::SmallBannerLifecycle>(AdsManager::bannerLifecycle()), nullptr)
        << "the game's lifecycle replaced the framework's at start-up";
    EXPECT_FALSE(AdsManager::GetBannerVisible()) << "never in InitScene";
    struct Case {
        const char* scene;
        bool shown;
    };
    // Shown and hidden scenes alternate, starting from a hidden banner, so every step needs a real
    // change and a stale state cannot pass.
    for (const Case& c : {Case{"MainMenu", true}, Case{"MenuScene", false}, Case{"level1", true},
                          Case{"RateMeScene", false}, Case{"level2", true}}) {
        SwitchTo(c.scene);
        EXPECT_EQ(AdsManager::GetBannerVisible(), c.shown) << c.scene;
        EXPECT_EQ(ViewActive(), c.shown) << c.scene;
        if (c.shown) {
            EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter) << c.scene;
        }
    }
    EXPECT_EQ(CountLog("Banner not visible: Scene MenuScene in lifecycle black list"), 1);
}

TEST_F(BannerLifecycleTest, TheBannerHidesWhileASceneChangeFades) {
    SwitchTo("level1");
    journal.clear();
    // Starts the change without waiting for its end, so three frames later the fade is still
    // running. UntilUncovered then lets it finish.
    SceneLoaderBase::SwitchToScene("level2");
    Step(3);
    EXPECT_FALSE(ViewActive());
    EXPECT_THAT(journal, ElementsAre("BannerHidden"));
    UntilUncovered();
    EXPECT_TRUE(ViewActive());
    // One hide and one show for the whole change: the banner must not flicker between the two
    // scenes.
    EXPECT_THAT(journal, ElementsAre("BannerHidden", "BannerShown"));
}

TEST_F(BannerLifecycleTest, AForcedShowDuringAFadeAppliesWhenItEndsAndTheNextChangeClearsIt) {
    // Both scenes of this change are banned ones, so a visible banner can only come from the
    // forced show.
    SwitchTo("MenuScene");
    SceneLoaderBase::SwitchToScene("RateMeScene");
    Step(3);
    AdsManager::ShowSmallBanner();
    EXPECT_FALSE(ViewActive()) << "not during the fade";
    UntilUncovered();
    EXPECT_TRUE(ViewActive()) << "forced in a banned scene";
    // Another banned scene: the banner is hidden again because the change dropped the forced show.
    SwitchTo("MenuScene");
    EXPECT_FALSE(ViewActive());
    AdsManager::SetBannerPosition(BannerPosition::BottomLeft);
    AdsManager::ShowSmallBanner();
    // A forced show keeps the position set by the caller and does not put the banner back at the
    // game's top centre.
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomLeft);
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_FALSE(ViewActive()) << "the scene's rules again";
}

TEST_F(BannerLifecycleTest, AnyOtherOrderedViewOrAFullscreenAdvertHidesTheBanner) {
    SwitchTo("level1");
    journal.clear();
    Panel panel;
    // The manager is handed the address of a local object, which is taken out again before the
    // test ends. Both steps act on the banner at once, with no frame between.
    ZUV::OrderedViewsManager::AddView(&panel, 0);
    EXPECT_FALSE(ViewActive());
    ZUV::OrderedViewsManager::RemoveView(&panel);
    EXPECT_TRUE(ViewActive());
    AdsInterop::set_isFullscreenAdVisible(true);
    EXPECT_FALSE(ViewActive());
    AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_TRUE(ViewActive());
    // One pair comes from the panel and one from the fullscreen flag. Each cause hides the banner
    // once and gives it back when it ends.
    EXPECT_THAT(journal, ElementsAre("BannerHidden", "BannerShown", "BannerHidden", "BannerShown"));
}

TEST_F(BannerLifecycleTest, WithoutTheSmallKindOrWithASceneBannerTheBannerStaysHidden) {
    SwitchTo("level1");
    AdsInterop::set_enabledAds(AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_FALSE(ViewActive());
    EXPECT_EQ(CountLog("Banner not visible: Ads Manager disabled"), 1);

    // All kinds are turned on again, so the second refusal can only be due to the banner component
    // placed in the scene.
    AdsInterop::set_enabledAds(AdTypeFlags::Everything);
    engine::SceneObject::Create("Banner")->AddComponent<platform::ads::SceneBanner>();
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_FALSE(ViewActive());
    EXPECT_EQ(CountLog("Banner not visible: Scene Banner found in scene"), 1);
}

// A class of its own, so no receiver of this class is listed before the test makes two.
struct TestLifecycle : ZUV::ADS::BaseBannerLifecycle {};

TEST_F(BannerLifecycleTest, ALifecycleOfAClassAlreadyListedIsNotAddedTwiceToTheFadeReceivers) {
    using ZUV::ADS::BaseBannerLifecycle;
    const auto first = BaseBannerLifecycle::Make<TestLifecycle>(nullptr);
    const auto second = BaseBannerLifecycle::Make<TestLifecycle>(nullptr);
    // Equality goes by class, not by object: two separate instances are equal, while the game's
    // lifecycle differs.
    EXPECT_TRUE(first->Equals(*second));
    EXPECT_FALSE(first->Equals(*AdsManager::bannerLifecycle()));
    // The lookup by class returns the first instance, which shows that the second was not put in
    // its place.
    EXPECT_EQ(ZUV::ServiceFade::FindReceiver<TestLifecycle>(), first);
    EXPECT_NE(AdsManager::bannerLifecycle(), first) << "without a previous one it replaces nothing";
}

// Exposes the listener's hook, to place a known banner.
struct ProbeCollider : ZUV::ADS::BannerPannelCollider {
    using BannerPannelCollider::BannerUpdated;
};

TEST_F(BannerLifecycleTest, TheColliderCoversTheBannerWithItsMargin) {
    // Anchors are fractions of the screen measured from the lower left: top centre is half-way
    // across at full height, bottom right is full width at height zero.
    EXPECT_EQ(BannerListener::GetAnchor(BannerPosition::TopCenter), glm::vec2(0.5f, 1));
    EXPECT_EQ(BannerListener::GetAnchor(BannerPosition::BottomRight), glm::vec2(1, 0));
    EXPECT_EQ(BannerListener::GetAnchor(BannerPosition::MiddleCenter), glm::vec2(0, 0));

    // One pixel is one world unit, the screen's lower-left corner at the origin.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().set_position({w / 2, h / 2, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the visible height, so h / 2 makes the view h units tall, one
    // for each pixel.
    camera->orthographicSize = h / 2;
    auto* object = engine::SceneObject::Create("BannerPanel");
    auto* box = object->AddComponent<engine::BoxCollider>();
    auto* probe = object->AddComponent<ProbeCollider>();
    probe->BannerUpdated({100, 20}, {0.5f, 1});
    // The margin adds 4 to each axis: 100 by 20 becomes 104 by 24. The object sits on the top edge
    // and the box centre lies 20 / 2 = 10 below it, so the box runs from 2 above the edge to 22
    // below, 2 past the banner on both sides.
    EXPECT_NEAR(box->size.x, 104, 1e-3);
    EXPECT_NEAR(box->size.y, 24, 1e-3);
    EXPECT_NEAR(box->center.y, -10, 1e-3);
    EXPECT_NEAR(object->transform().position().x, w / 2, 1e-3);
    EXPECT_NEAR(object->transform().position().y, h, 1e-3);
}

TEST_F(BannerLifecycleTest, ListenersFollowTheBannerAndCollapseWhenItHides) {
    SwitchTo("level1");
    engine::Camera::main()->orthographic = true;
    auto* object = engine::SceneObject::Create("BannerPanel");
    auto* box = object->AddComponent<engine::BoxCollider>();
    // Added while the banner is already up, yet the box has a height straight away: a new listener
    // is told the present state and need not wait for the next change.
    object->AddComponent<ZUV::ADS::BannerPannelCollider>();
    const float shown = box->size.y;
    EXPECT_GT(shown, 0);
    AdsInterop::set_enabledAds(AdTypeFlags::Rewarded);
    AdsManager::RefreshSmallBannerForCurrentScene();
    // The collider stays in place with zero height, so it no longer covers the area the banner has
    // left.
    EXPECT_EQ(box->size.y, 0) << "told when the banner hides";
}

}  // namespace
