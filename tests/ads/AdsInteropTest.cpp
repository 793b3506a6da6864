/*
 * Checks how AdsInterop keeps the set of enabled adverts between what the backend supports and the
 * minimum it demands, and how it stores and announces changes. The tests set the state through the
 * static interface, then compare the enabled set, the stored preference and the events recorded by
 * Subscribe. Because the start set is decided at the class's first use, a test that needs a stored
 * value writes it before touching AdsInterop. Steps to the next frame matter where saving the
 * preferences is counted.
 */
#include <optional>
#include <string>
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZUV::ADS::AdsInterop;
using ZUV::ADS::AdTypeFlags;

constexpr AdTypeFlags kSmall = AdTypeFlags::Small;
constexpr AdTypeFlags kInter = AdTypeFlags::Interstitial;
constexpr AdTypeFlags kRewarded = AdTypeFlags::Rewarded;

// Each test's engine is fresh, so the class's first use happens inside the test.
class AdsInteropTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
    // Called at the point from which events count; a test that subscribes after InitAndGetAd
    // leaves the backend's own narrowing out of the lists.
    void Subscribe() {
        AdsInterop::add_OnEnabledAdsChanged([this](AdTypeFlags flags) { enabledEvents.push_back(flags); });
        AdsInterop::add_OnMuteSoundsChanged([this](bool mute) { muteEvents.push_back(mute); });
        AdsInterop::add_OnFullscreenAdVisibilityChanged([this](bool visible) { visibleEvents.push_back(visible); });
    }
    // An empty optional means the key was not written, which a stored 0 must not be confused with.
    static std::optional<int> Stored() {
        if (!engine::Prefs::HasKey(AdsInterop::kPrefKey)) return std::nullopt;
        return engine::Prefs::GetInt(AdsInterop::kPrefKey);
    }
    static void SetPlatform(engine::RuntimePlatform platform) {
        auto info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
    }

    std::vector<AdTypeFlags> enabledEvents;
    std::vector<bool> muteEvents, visibleEvents;
};

TEST_F(AdsInteropTest, FirstUseEnablesEverythingAndAFullySupportingBackendWritesNothing) {
    Subscribe();
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::supportedAds(), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::minimumAds(), AdTypeFlags::None);

    // The supported set masks nothing away, so the enabled set does not change and there is
    // neither a write nor an event.
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None), AdTypeFlags::Everything);
    Step();
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_THAT(enabledEvents, IsEmpty());
}

TEST_F(AdsInteropTest, ABackendSupportingLessNarrowsTheSetAndStoresIt) {
    Subscribe();
    const int savesBefore = engine::Prefs::SaveCount();
    // The answer is the candidate before masking; the stored set is what the backend supports.
    EXPECT_EQ(AdsInterop::InitAndGetAd(kSmall | kInter, AdTypeFlags::None), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::enabledAds(), kSmall | kInter);
    EXPECT_EQ(Stored(), 3);
    EXPECT_THAT(enabledEvents, ElementsAre(kSmall | kInter));

    // The new value can be read at once, but saving the preferences waits for the next frame and
    // happens once.
    EXPECT_EQ(engine::Prefs::SaveCount(), savesBefore);
    Step();
    EXPECT_EQ(engine::Prefs::SaveCount(), savesBefore + 1);
}

TEST_F(AdsInteropTest, TheSetterMasksByTheLimitsAndPersistsOnlyChanges) {
    AdsInterop::InitAndGetAd(kSmall | kInter | kRewarded, kSmall);
    Subscribe();
    // InitAndGetAd narrowed the set and so wrote the key. Deleting it makes a write by the setter
    // visible.
    engine::Prefs::DeleteKey(AdsInterop::kPrefKey);

    AdsInterop::set_enabledAds(AdTypeFlags::Everything);  // unchanged once masked
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_THAT(enabledEvents, IsEmpty());

    // AppOpen is not supported and drops out, while Small comes in as the minimum, which leaves
    // Small and Interstitial, stored as 3.
    AdsInterop::set_enabledAds(kInter | AdTypeFlags::AppOpen);
    EXPECT_EQ(AdsInterop::enabledAds(), kSmall | kInter);
    EXPECT_EQ(Stored(), 3);

    // The enabled set falls back to Small, yet 0 is stored. The stored cases below show that 0
    // brings back just the minimum once the backend is known.
    AdsInterop::set_enabledAds(AdTypeFlags::None);  // the minimum cannot be switched off
    EXPECT_EQ(AdsInterop::enabledAds(), kSmall);
    EXPECT_EQ(Stored(), 0);
    EXPECT_THAT(enabledEvents, ElementsAre(kSmall | kInter, kSmall));
}

// `atFirstUse` is the set expected before a backend has reported its limits, `afterBackend` the
// one after InitAndGetAd has applied them.
struct StoredCase {
    int stored;
    AdTypeFlags atFirstUse, afterBackend;
};

class AdsInteropStoredTest : public AdsInteropTest, public ::testing::WithParamInterface<StoredCase> {};

// Only the sign of the stored value counts: a positive one restores everything supported, not the
// stored flags. The backend here supports Small and Rewarded with Small as the minimum.
TEST_P(AdsInteropStoredTest, TheSignOfTheStoredValueDecidesTheStartSet) {
    const StoredCase c = GetParam();
    // Must come before the first call to AdsInterop, which settles the start set from this value.
    engine::Prefs::SetInt(AdsInterop::kPrefKey, c.stored);
    EXPECT_EQ(AdsInterop::enabledAds(), c.atFirstUse);
    // With 5 stored, Everything is cut down to Small and Rewarded; with 0 stored, None is raised
    // to the minimum, Small.
    AdsInterop::InitAndGetAd(kSmall | kRewarded, kSmall);
    EXPECT_EQ(AdsInterop::enabledAds(), c.afterBackend);
}

INSTANTIATE_TEST_SUITE_P(Stored, AdsInteropStoredTest,
                         ::testing::Values(StoredCase{5, AdTypeFlags::Everything, kSmall | kRewarded},
                                           StoredCase{1, AdTypeFlags::Everything, kSmall | kRewarded},
                                           StoredCase{0, AdTypeFlags::None, kSmall},
                                           StoredCase{-3, AdTypeFlags::None, kSmall}),
                         [](const auto& info) {
                             // A test name may not contain a minus sign, so -3 becomes "Minus3"
                             // and 5 becomes "Value5".
                             const int v = info.param.stored;
                             return (v < 0 ? "Minus" : "Value") + std::to_string(v < 0 ? -v : v);
                         });

TEST_F(AdsInteropTest, MuteRaisesOnChangeAndVisibilityOnEveryAssignment) {
    Subscribe();
    // Sounds start unmuted, so this assignment changes nothing and raises no event; nor does the
    // repeated `true` below.
    AdsInterop::set_muteSounds(false);
    AdsInterop::set_muteSounds(true);
    AdsInterop::set_muteSounds(true);
    AdsInterop::set_muteSounds(false);
    EXPECT_THAT(muteEvents, ElementsAre(true, false));

    AdsInterop::set_isFullscreenAdVisible(true);
    AdsInterop::set_isFullscreenAdVisible(false);
    // A repeated value still raises the event here, hence the second `false` in the expected list.
    AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_THAT(visibleEvents, ElementsAre(true, false, false));
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

    AdsInterop::set_isChildrenAudience(true);
    EXPECT_TRUE(AdsInterop::isChildrenAudience());
}

TEST_F(AdsInteropTest, RemovedHandlersAreNotCalled) {
    int calls = 0;
    const AdsInterop::BoolHandler handler = [&calls](bool) { ++calls; };
    AdsInterop::add_OnFullscreenAdVisibilityChanged(handler);
    AdsInterop::set_isFullscreenAdVisible(true);
    AdsInterop::remove_OnFullscreenAdVisibilityChanged(handler);
    // Raises the event again after the removal; the count stays at the 1 from the first
    // assignment.
    AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsInteropTest, AdditionalAdsNeedMoreThanTheMinimumOnAMobileDevice) {
    struct Case {
        engine::RuntimePlatform platform;
        AdTypeFlags enabled;
        bool allowed;
    };
    // With Small as the minimum, Small alone is not enough for an additional advert, while Small
    // with Interstitial is. The Linux case has everything enabled and is refused for its platform
    // alone.
    AdsInterop::InitAndGetAd(AdTypeFlags::Everything, kSmall);
    for (const Case c : {Case{engine::RuntimePlatform::Android, AdTypeFlags::Everything, true},
                         Case{engine::RuntimePlatform::IPhonePlayer, kSmall | kInter, true},
                         Case{engine::RuntimePlatform::Android, kSmall, false},
                         Case{engine::RuntimePlatform::LinuxPlayer, AdTypeFlags::Everything, false}}) {
        SCOPED_TRACE(engine::EnumToString(c.platform) + " " + engine::EnumToString(c.enabled));
        SetPlatform(c.platform);
        AdsInterop::set_enabledAds(c.enabled);
        EXPECT_EQ(AdsInterop::AllowAdditionalAd(), c.allowed);
    }
    // The loop ended on Linux, which would give false by itself, so a phone is set again. The
    // minimum is lowered before the set is emptied, as otherwise Small would remain enabled; with
    // both at None, nothing exceeds the minimum.
    SetPlatform(engine::RuntimePlatform::Android);
    AdsInterop::set_minimumAds(AdTypeFlags::None);
    AdsInterop::set_enabledAds(AdTypeFlags::None);
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

}  // namespace
