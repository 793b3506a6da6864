/*
 * Checks what the analytics sink sends to the service, read back from the event journal. Events
 * normally enter through AnalyticsManager, which hands them to the subscribed sink; the sink turns
 * each field into a service parameter and the journal records the result. Some tests call the sink
 * directly to look at cutting or sampling alone. The journal also writes a file, which is checked
 * for its format and for a path it must not write to.
 */
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsFirebase.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "foundation/utils/Utils.hpp"
#include "platform/analytics/EventJournal.hpp"
#include "tests/analytics/AnalyticsFixture.hpp"

namespace {

using platform::analytics::EventJournal;
using ZUV::Analytics::AnalyticsEvents;
using ZUV::Analytics::AnalyticsFirebase;
using ZUV::Analytics::AnalyticsManager;
using ZUV::Analytics::Fields;
using ZUV::Analytics::FieldValue;

class AnalyticsFirebaseTest : public zuv::test::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Comes after the base SetUp, so the phone platform is set and the framework booted before
        // the sink is attached.
        AnalyticsFirebase::Subscribe();
    }

    /// What the analytics service received, one JSON text per event.
    static std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& record : EventJournal::Records())
            if (record["sdk"] == "analytics")
                sent.push_back(record["event"].get<std::string>() + " " + record["params"].dump());
        return sent;
    }
};

TEST_F(AnalyticsFirebaseTest, EventsReachTheServiceWithTypedParametersOnce) {
    AnalyticsFirebase::Subscribe();  // a second subscription is not a second sink
    AnalyticsManager::LogEvent(AnalyticsEvents::LevelComplete, "level:5;time:12.5;name: city ");
    // The id does not fit in 32 bits and must stay whole, an empty value is sent as 0, and 0.1
    // must stay a double: passed through a float it would print as 0.10000000149011612.
    AnalyticsManager::Log("Custom", Fields{{"id", std::int64_t{9876543210}}, {"none", FieldValue()}, {"d", 0.1}});
    AnalyticsManager::Log(AnalyticsEvents::StartApplication, "");
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{R"(LevelComplete {"level":5,"time":12.5,"name":"city"})",
                                        R"(Custom {"id":9876543210,"none":0,"d":0.1})", "StartApplication {}"}));
}

TEST_F(AnalyticsFirebaseTest, ScreensAreSentAsScreenViewsWithTheirClassAndName) {
    // The scene change makes the manager log "LogScreen" by itself. The sink renames that event to
    // screen_view, sends its message as screen_name and puts further fields, such as tab, behind
    // it.
    Change("First");
    AnalyticsManager::Log("LogScreen", Fields{{"message", std::string("Shop")}, {"tab", 2}});
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{R"(screen_view {"screen_class":"game.scene","screen_name":"First"})",
                                        R"(screen_view {"screen_class":"game.scene","screen_name":"Shop","tab":2})"}));
}

TEST_F(AnalyticsFirebaseTest, LongNamesAndTextsAreCutForTheService) {
    const std::string name(40, 'n');
    // The name has 44 characters, of which 40 stay. The text must be trimmed before it is cut to
    // 100: cutting first would keep the two leading spaces and leave only 98 of the x.
    AnalyticsFirebase::Log(name + "tail",
                           Fields{{"text", "  " + std::string(150, 'x') + "  "}, {"word", std::string("ЖЖЖ")}});
    ASSERT_EQ(EventJournal::Records().size(), 1u);
    const auto& record = EventJournal::Records()[0];
    EXPECT_EQ(record["event"], name);
    EXPECT_EQ(record["params"]["text"], std::string(100, 'x'));
    // The limit counts characters, not bytes: 99 letters and one two-byte letter make 100
    // characters in 101 bytes. A cut after 100 bytes would leave half a letter.
    EXPECT_EQ(std::get<std::string>(AnalyticsFirebase::GetParameter({"t", std::string(99, 'a') + "ЖЖ"}).value),
              std::string(99, 'a') + "Ж")
        << "cut at a character, never inside one";
}

TEST_F(AnalyticsFirebaseTest, TheJournalFileHoldsOneJsonLinePerEvent) {
    AnalyticsManager::Log("Custom", "x");
    AnalyticsManager::Log("Promo", "");
    std::ifstream in(EventJournal::Path());
    std::vector<nlohmann::json> lines;
    // A line that is not one complete JSON text makes parse throw, so an event spread over two
    // lines or two events on one line would fail the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"sdk":"analytics","event":"Custom","params":{"message":"x"}})"));
    EXPECT_EQ(lines[1]["event"], "Promo");
}

// Opening a FIFO to write would wait for a reader for good: the journal is then not written,
// with a warning, and the events still reach the service.
TEST_F(AnalyticsFirebaseTest, AJournalThatIsNoRegularFileIsNotWrittenToAndSaidOnce) {
    // The FIFO has to be in place before the first event, or the journal would find the path free
    // and create a regular file there.
    std::filesystem::create_directories(EventJournal::Path().parent_path());
    ASSERT_EQ(mkfifo(EventJournal::Path().c_str(), 0600), 0);
    AnalyticsManager::Log("Custom", "x");
    AnalyticsManager::Log("Promo", "");
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(CountLog("Analytics journal: cannot write " + EventJournal::Path().string() + ": not a regular file"), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(EventJournal::Path()));
}

// Off the phone the remote configuration knows no keys, so the local factor decides.
class ScreenViewSamplingTest : public zuv::test::FrameworkFixture {};

TEST_F(ScreenViewSamplingTest, ScreenViewsAreSampledPerRunByTheReduceFactor) {
    Boot();
    // A factor to try, with the bounds for how many of the 400 runs may collect screen views.
    struct Case {
        int factor;
        int low, high;  // runs of 400 that report screen views
    };
    // The fixed seed makes the draws the same in each run of the test, so the bounds cannot fail
    // by chance.
    ZUV::Utils::SetRandomSeed(7);
    // Factor 4 keeps about one run in four, 400 / 4 = 100, with 30 allowed either way. Factors of
    // 1 and below switch the sampling off, so all 400 runs collect.
    for (const Case& c : {Case{4, 70, 130}, Case{1, 400, 400}, Case{0, 400, 400}, Case{-3, 400, 400}}) {
        AnalyticsFirebase::set_screenViewReduceFactor(c.factor);
        int collecting = 0;
        for (int run = 0; run < 400; ++run) {
            AnalyticsFirebase::RefreshCollectScreenViewEvent();
            collecting += AnalyticsFirebase::collectScreenView();
        }
        EXPECT_GE(collecting, c.low) << c.factor;
        EXPECT_LE(collecting, c.high) << c.factor;
    }
    // With a factor of 1073741824 a draw that collects is so rare that the seeded one can be
    // relied on to miss.
    AnalyticsFirebase::set_screenViewReduceFactor(1 << 30);
    AnalyticsFirebase::RefreshCollectScreenViewEvent();
    ASSERT_FALSE(AnalyticsFirebase::collectScreenView()) << "seeded: this draw is not 1";
    // Goes to the sink directly, because the manager hands on no events off the phone.
    AnalyticsFirebase::Log("LogScreen", Fields{{"message", std::string("First")}});
    AnalyticsFirebase::Log("Custom", Fields{{"message", std::string("x")}});
    ASSERT_EQ(EventJournal::Records().size(), 1u) << "only screen views are sampled";
    EXPECT_EQ(EventJournal::Records()[0]["event"], "Custom");
}

}  // namespace
