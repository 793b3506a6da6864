/*
 * Checks when attribution tracking starts and how consent shapes it. Init only asks for the start:
 * the connection is made once the ad backend has initialised, and an event sent before that is
 * held back and follows it. The tests read the result from the event journal, where the connection
 * and the events stand in order, and from the SDK instance found by its key. Settings have to be
 * in place before Init and StartBackend.
 */
#include <ostream>
#include <string>

#include "ads/AdsManager.hpp"
#include "analytics/TenjinProvider.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/MediationManager.hpp"
#include "platform/analytics/AttributionSdk.hpp"
#include "platform/analytics/EventJournal.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using platform::ads::AdMediation;
using platform::ads::ConsentStatus;
using platform::analytics::AttributionSdk;
using platform::analytics::EventJournal;
using ZUV::ADS::AdsManager;
using ZUV::Analytics::TenjinProvider;

class TenjinProviderTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }

    /// Creates the ad backend and runs until its initialisation has completed.
    void StartBackend() {
        AdsManager::CreateManager();
        // The wait below dereferences the manager in each frame, so the helper stops here if there
        // is none.
        ASSERT_TRUE(AdsManager::current());
        ASSERT_GE(FramesUntil([] { return AdsManager::current()->initialized(); }), 0);
        // One more frame, so that whatever waits for the initialisation gets its turn.
        Step();
    }

    // One line per record, the event name directly followed by its parameters as JSON, in the
    // order they were sent.
    static std::string Sent() {
        std::string sent;
        for (const auto& record : EventJournal::Records())
            sent += record["event"].get<std::string>() + record["params"].dump() + "\n";
        return sent;
    }
};

TEST_F(TenjinProviderTest, AttributionStartsOnceTheAdBackendHasWithTheAuthoredSettings) {
    EXPECT_EQ(CountLog("TenjinSettings: limitUserTracking keeps its default: \"not a flag\""), 0)
        << "loaded on first use";
    TenjinProvider::Init();
    TenjinProvider::Init();
    // Sent before there is a connection; the journal below lists it after "connect", so it was
    // kept and not dropped.
    TenjinProvider::SendEvent("early");
    Step();
    EXPECT_FALSE(TenjinProvider::initialized()) << "not before the backend has started";
    // Once for two Init calls: the settings are loaded a single time.
    EXPECT_EQ(CountLog("TenjinSettings: limitUserTracking keeps its default: \"not a flag\""), 1);

    StartBackend();
    EXPECT_TRUE(TenjinProvider::initialized());
    EXPECT_FALSE(TenjinProvider::settings().IsConsentRequired);
    AttributionSdk& sdk = AttributionSdk::GetInstance("TEST-ANDROID-KEY");
    EXPECT_TRUE(sdk.impressionsSubscribed());
    TenjinProvider::Init();
    Step(2);
    EXPECT_EQ(sdk.connections(), 1) << "a later start-up hook does not start it again";
    // The value needs more than 32 bits and reaches the journal as text with all its digits.
    TenjinProvider::SendEvent("purchase", 9876543210);
    EXPECT_EQ(
        Sent(),
        "connect{\"api_key\":\"TEST-ANDROID-KEY\",\"store_type\":2,\"opt_in\":true,\"opt_out\":[],\"session\":1}\n"
        "early{}\n"
        "purchase{\"value\":\"9876543210\"}\n");

    ASSERT_NE(engine::SceneObject::Find("TenjinCallbackObject"), nullptr);
    // Pausing makes no connection; only the return from the pause does, which takes the count from
    // 1 to 2.
    engine::World::Get().SendApplicationPause(true);
    EXPECT_EQ(sdk.connections(), 1);
    engine::World::Get().SendApplicationPause(false);
    EXPECT_EQ(sdk.connections(), 2) << "a resumed application connects again";
}

// A combination of settings and consent with the opt-out list and the sending expected from it.
// The name becomes part of the test name, so it holds letters only.
struct ConsentCase {
    const char* name;
    bool limitUserTracking, consentRequired;
    ConsentStatus consent;
    bool ignoreConsentFlow, useCMPConsentFlow;
    const char* optOut;  ///< the connection's opt-out list
    bool sends;          ///< events reach the journal
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures
// in place of raw bytes.
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

class TenjinConsentTest : public TenjinProviderTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(TenjinConsentTest, TrackingFollowsTheLimitAndTheConsentWhereItIsRequired) {
    const ConsentCase& c = GetParam();
    AdMediation::settings().isConsentRequired = c.consentRequired;
    AdMediation::settings().userConsent = c.consent;
    // The reference gives the live settings, so these changes apply to the start requested below.
    auto& settings = TenjinProvider::settings();
    settings.limitUserTracking = c.limitUserTracking;
    settings.ignoreConsentFlow = c.ignoreConsentFlow;
    settings.useCMPConsentFlow = c.useCMPConsentFlow;
    // With this off the SDK must not subscribe to ad impressions, which the last check confirms;
    // the authored settings of the test above do subscribe.
    settings.isIrldEnabled = false;
    TenjinProvider::Init();
    StartBackend();
    TenjinProvider::SendEvent("purchase");

    // The requirement is set on the mediation side only and must have been carried over to these
    // settings.
    EXPECT_EQ(settings.IsConsentRequired, c.consentRequired);
    ASSERT_FALSE(EventJournal::Records().empty());
    const auto& connect = EventJournal::Records().front();
    EXPECT_EQ(connect["event"], "connect");
    EXPECT_EQ(connect["params"]["opt_out"].dump(), c.optOut);
    // Opted in exactly when the opt-out list is empty.
    EXPECT_EQ(connect["params"]["opt_in"], std::string(c.optOut) == "[]");
    EXPECT_EQ(Sent().find("purchase") != std::string::npos, c.sends) << Sent();
    EXPECT_FALSE(AttributionSdk::GetInstance("TEST-ANDROID-KEY").impressionsSubscribed());
}

// A refusal counts only where consent is required and the flow is not ignored, so "NotRequired"
// and "DeniedIgnored" still send. An unanswered consent is treated like a refusal. The tracking
// limit wins even over accepted consent: it opts out of the advertising id alone, yet no events
// are sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, TenjinConsentTest,
    ::testing::Values(
        ConsentCase{"NotRequired", false, false, ConsentStatus::Denied, false, false, "[]", true},
        ConsentCase{"Accepted", false, true, ConsentStatus::Accepted, false, false, "[]", true},
        ConsentCase{"Denied", false, true, ConsentStatus::Denied, false, false, "[\"all\"]", false},
        ConsentCase{"DeniedIgnored", false, true, ConsentStatus::Denied, true, false, "[]", true},
        ConsentCase{"CmpAccepted", false, true, ConsentStatus::Accepted, false, true, "[]", true},
        ConsentCase{"CmpDenied", false, true, ConsentStatus::Denied, false, true, "[\"all\"]", false},
        ConsentCase{"CmpUnanswered", false, true, ConsentStatus::Undefined, false, true, "[\"all\"]", false},
        ConsentCase{"Limited", true, true, ConsentStatus::Accepted, false, false, "[\"advertising_id\"]", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
