/*
 * Checks where remote configuration values come from, when they become readable and who is told
 * about it. Tests set up the files, server values and latency first, because the first Update or
 * GetService starts the fetch; then they run frames until it has ended. A failed fetch also counts
 * as ended, so listeners and waiting scene changes are not held up, and the values stored earlier
 * stay in use. Off the phone a service without keys takes the place of the real one.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsFirebase.hpp"
#include "analytics/RemoteConfig.hpp"
#include "engine/Application.hpp"
#include "foundation/utils/Utils.hpp"
#include "platform/remote_config/RemoteConfigSdk.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/analytics/AnalyticsFixture.hpp"

namespace {

using platform::remote::RemoteConfigSdk;
using ZUV::Analytics::AnalyticsFirebase;
using ZUV::Analytics::KeyNotFoundException;
using ZUV::Analytics::RemoteConfig;
using ZUV::SceneManagement::SceneLoaderBase;

class RemoteConfigTest : public zuv::test::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Half a second is 30 frames at 60 frames a second, enough to look at the state before the
        // fetch ends.
        RemoteConfigSdk::SetFetchLatency(0.5);
    }

    void WriteData(const char* name, const std::string& text) {
        std::filesystem::create_directories(engine::Application::persistentDataPath());
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the service can read it.
        std::ofstream(std::filesystem::path(engine::Application::persistentDataPath()) / name) << text;
    }
};

// Built on the plain framework fixture, because AnalyticsFixture would switch the platform to a
// phone.
class RemoteConfigOffThePhoneTest : public zuv::test::FrameworkFixture {};

TEST_F(RemoteConfigOffThePhoneTest, TheInvalidServiceIsDoneKnowsNoKeysAndCallsBackAtOnce) {
    Boot();
    int updated = 0;
    // The listener runs inside this call, with no frame in between.
    RemoteConfig::Update([&] { ++updated; });
    EXPECT_EQ(updated, 1);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetService()->identifier(), "RemoteConfig update");
    EXPECT_EQ(RemoteConfig::GetService()->GetEnumerator(), nullptr);
    EXPECT_EQ(RemoteConfig::GetInt(AnalyticsFirebase::cutting_screen_view_key, 1, false), 1);
    EXPECT_EQ(RemoteConfig::GetString("greeting", "hi"), "hi");
    try {
        // The last argument makes a missing key an error; with false, as above, the given default
        // is returned.
        RemoteConfig::GetInt("limit", 1, true);
        ADD_FAILURE() << "no key-not-found error";
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'limit' was not present in the dictionary.");
    }
}

TEST_F(RemoteConfigTest, ListenersRunOnceOnTheMainThreadAfterTheFetchAndLateOnesAtOnce) {
    int early = 0, late = 0;
    RemoteConfig::Update([&] { ++early; });
    RemoteConfig::Update([&] { ++early; });
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetService()->identifier(), "Remote Config update");
    EXPECT_EQ(RemoteConfig::GetService()->progress(), 0.f);
    // 0.5 s is 30 frames; the upper bound of 34 leaves a few frames for the result to reach the
    // main thread.
    const int frames = FramesUntil([&] { return early > 0; });
    EXPECT_GE(frames, 30) << "not before the fetch latency";
    EXPECT_LE(frames, 34);
    EXPECT_EQ(early, 2);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetService()->progress(), 1.f);
    RemoteConfig::Update([&] { ++late; });
    EXPECT_EQ(late, 1);
    // Another second of frames, in which a listener kept by mistake would be called again.
    Step(60);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

TEST_F(RemoteConfigTest, ValuesComeFromTheContentTheDataFolderAndTheProgrammedServiceInThatOrder) {
    // A later source overrides an earlier one: limit is 7 from this file and greeting comes from
    // the programmed service. Keys set in neither, such as flag and shape, come from the content.
    WriteData(RemoteConfigSdk::file_name, R"({"limit": 7, "text": "seven"})");
    RemoteConfigSdk::SetServerValue("greeting", "programmed");
    RemoteConfig::GetService();
    ASSERT_GE(FramesUntil(&RemoteConfig::IsUpdated), 0);
    EXPECT_EQ(RemoteConfig::GetString("greeting", ""), "programmed");
    EXPECT_EQ(RemoteConfig::GetInt("limit", 0), 7);
    EXPECT_TRUE(RemoteConfig::GetBool("flag", false));
    const RemoteConfig::Dictionary shape = RemoteConfig::GetDictionary("shape", {});
    EXPECT_EQ(shape.at("w"), 2);
    EXPECT_EQ(shape.at("name"), "box");
    EXPECT_EQ(RemoteConfig::GetDictionary("limit", {{"d", 1}}).size(), 1u) << "not an object: the default";
    EXPECT_EQ(RemoteConfig::GetInt("huge", -1), -1) << "beyond 32 bits: the default";
    // The key exists but holds "seven", which is no number, so the default is returned, unlike for
    // the absent key below.
    EXPECT_EQ(RemoteConfig::GetInt("text", -1), -1);
    EXPECT_EQ(RemoteConfig::GetInt("absent", -1), 0) << "the SDK's own answer for a key it does not hold";
}

// One way for a fetch to fail: the document it finds, whether there is a network, and the end of
// the expected log line.
struct FailedFetch {
    const char* document;
    bool online;
    const char* logged;
};

class RemoteConfigFailedFetchTest : public RemoteConfigTest, public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(RemoteConfigFailedFetchTest, IsLoggedAndStillCompletesWithTheStoredValues) {
    const FailedFetch& c = GetParam();
    // The offline case has a valid document, so only the missing network can make it fail.
    if (!c.online) engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    WriteData(RemoteConfigSdk::file_name, c.document);
    // The stored limit is 3 and the documents say 7, so reading 3 shows that nothing of the failed
    // fetch was taken over. The number is stored as text and still read as an int.
    WriteData(RemoteConfigSdk::stored_file_name, R"({"limit": "3"})");
    int updated = 0;
    RemoteConfig::Update([&] { ++updated; });
    ASSERT_GE(FramesUntil([&] { return updated > 0; }), 0);
    // Half a second more, to notice a listener that is called twice.
    Step(30);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(CountLog(std::string("Remote config: fetch failed: ") + c.logged), 1);
    EXPECT_EQ(RemoteConfig::GetInt("limit", 0), 3) << "the last run's values stay active";
}

INSTANTIATE_TEST_SUITE_P(Faults, RemoteConfigFailedFetchTest,
                         ::testing::Values(FailedFetch{R"({"limit": 7,)", true, "remote_config.json: malformed JSON"},
                                           FailedFetch{
                                               "[1, 2]", true,
                                               "remote_config.json: expected a JSON object of key to value, got array"},
                                           FailedFetch{R"({"limit": 7})", false, "the network is unreachable"}));

TEST_F(RemoteConfigTest, TheStoredValuesAreActiveBeforeTheFetchEnds) {
    WriteData(RemoteConfigSdk::stored_file_name, R"({"greeting": "stored"})");
    // Far longer than the three frames below, so the fetch cannot have ended when the value is
    // read.
    RemoteConfigSdk::SetFetchLatency(100);
    RemoteConfig::GetService();
    Step(3);
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetString("greeting", ""), "stored");
}

TEST_F(RemoteConfigTest, AFetchedFactorDecidesTheScreenViewSampling) {
    RemoteConfigSdk::SetServerValue(AnalyticsFirebase::cutting_screen_view_key, "1073741824");
    ZUV::Utils::SetRandomSeed(7);
    AnalyticsFirebase::Subscribe();
    // The factor has not arrived yet, so the local one decides and screen views are collected.
    EXPECT_TRUE(AnalyticsFirebase::collectScreenView());
    ASSERT_GE(FramesUntil(&RemoteConfig::IsUpdated), 0);
    EXPECT_FALSE(AnalyticsFirebase::collectScreenView()) << "drawn again once the factor arrived";
}

TEST_F(RemoteConfigTest, ASceneChangeCanWaitForTheFetch) {
    RemoteConfigSdk::SetFetchLatency(3);
    // Asked for before the switch, so that the scene change finds the fetch to wait for. Three
    // seconds are 180 frames, the lower bound below.
    RemoteConfig::UpdateWhileSceneLoading();
    SceneLoaderBase::SwitchToScene("First");
    const int frames = FramesUntil([] { return !SceneLoaderBase::IsLoadingLevel(); });
    EXPECT_GE(frames, 180);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
}

}  // namespace
