#include <string>

#include "analytics/TenjinProvider.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "platform/analytics/AttributionSdk.hpp"
#include "platform/analytics/EventJournal.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using platform::analytics::AttributionSdk;
using platform::analytics::EventJournal;
using ZUV::Analytics::TenjinProvider;

class TenjinProviderTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }

    static std::string Sent() {
        std::string sent;
        for (const auto& record : EventJournal::Records())
            sent += record["event"].get<std::string>() + record["params"].dump() + "\n";
        return sent;
    }
};

TEST_F(TenjinProviderTest, TheAdBackendsStartConnectsOnceWithTheAuthoredSettings) {
    EXPECT_EQ(CountLog("TenjinSettings: limitUserTracking keeps its default: \"not a flag\""), 0)
        << "loaded on first use";
    TenjinProvider::SendEvent("early");
    TenjinProvider::OnAdManagerInitCallback(true);
    TenjinProvider::OnAdManagerInitCallback(false);
    EXPECT_EQ(CountLog("TenjinSettings: limitUserTracking keeps its default: \"not a flag\""), 1);
    EXPECT_TRUE(TenjinProvider::settings().IsConsentRequired);
    EXPECT_TRUE(TenjinProvider::initialized());
    AttributionSdk& sdk = AttributionSdk::GetInstance("TEST-ANDROID-KEY");
    EXPECT_TRUE(sdk.impressionsSubscribed());
    TenjinProvider::SendEvent("purchase", 9876543210);
    EXPECT_EQ(
        Sent(),
        "connect{\"api_key\":\"TEST-ANDROID-KEY\",\"store_type\":2,\"opt_in\":true,\"opt_out\":[],\"session\":1}\n"
        "early{}\n"
        "purchase{\"value\":\"9876543210\"}\n");

    ASSERT_NE(engine::SceneObject::Find("TenjinCallbackObject"), nullptr);
    engine::World::Get().SendApplicationPause(true);
    EXPECT_EQ(sdk.connections(), 1);
    engine::World::Get().SendApplicationPause(false);
    EXPECT_EQ(sdk.connections(), 2) << "a resumed application connects again";
}

TEST_F(TenjinProviderTest, LimitedTrackingOptsOutOfTheDeviceIdAndSendsNoEvents) {
    TenjinProvider::settings().limitUserTracking = true;
    TenjinProvider::settings().isIrldEnabled = false;
    TenjinProvider::OnAdManagerInitCallback(false);
    TenjinProvider::SendEvent("purchase");
    EXPECT_EQ(
        Sent(),
        "connect{\"api_key\":\"TEST-ANDROID-KEY\",\"store_type\":2,\"opt_in\":false,\"opt_out\":[\"advertising_id\"],"
        "\"session\":1}\n");
    EXPECT_FALSE(AttributionSdk::GetInstance("TEST-ANDROID-KEY").impressionsSubscribed());
}

}  // namespace
