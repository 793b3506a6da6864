/*
 * Checks that the SDK holds back events sent before Connect and journals them after the connect
 * record, in the order sent. The journal is flattened to text so that order and parameters are
 * compared at once.
 */
#include <string>

#include "platform/analytics/AttributionSdk.hpp"
#include "platform/analytics/EventJournal.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using platform::analytics::AttributionSdk;
using platform::analytics::EventJournal;

class AttributionSdkTest : public zuv::test::EngineFixture {};

TEST_F(AttributionSdkTest, EventsWaitForTheFirstConnectionAndFollowIt) {
    AttributionSdk& sdk = AttributionSdk::GetInstance("KEY");
    EXPECT_EQ(&AttributionSdk::GetInstance("KEY"), &sdk);
    sdk.SendEvent("early");
    EXPECT_TRUE(EventJournal::Records().empty());
    // Store type and opt-outs are set before Connect because they travel in the connect record.
    sdk.SetAppStoreType(1);
    sdk.OptOutParams({"advertising_id"});
    sdk.Connect();
    sdk.SendEvent("purchase", "3");
    std::string sent;
    for (const auto& record : EventJournal::Records())
        sent += record["event"].get<std::string>() + record["params"].dump() + "\n";
    EXPECT_EQ(sent,
              "connect{\"api_key\":\"KEY\",\"store_type\":1,\"opt_in\":false,\"opt_out\":[\"advertising_id\"],"
              "\"session\":1}\n"
              "early{}\n"
              "purchase{\"value\":\"3\"}\n");
}

}  // namespace
