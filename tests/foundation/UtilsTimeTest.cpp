/*
 * Covers the time stamps that Utils keeps in preferences and the replaceable clock behind them.
 * The fixture makes UtcNow return its own time point, so a test writes a stamp, moves that point
 * forward and asks HasTimePassed. Stamps are texts holding a tick count, and a text that cannot be
 * used leads to the caller's default answer.
 */
#include <chrono>
#include <limits>
#include <string>

#include "engine/Prefs.hpp"
#include "foundation/utils/Utils.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;
using ZUV::Utils;

// 2024-01-01 00:00:00 UTC.
constexpr system_clock::time_point kNewYear{std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}};
// A tick is 100 ns, so a day has 864,000,000,000 of them; this is 738,885 days counted from
// 0001-01-01.
constexpr long long kNewYearTicks = 638'396'640'000'000'000;

class UtilsTimeTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The source reads the member at each call, so adding to it moves the clock at once.
        Utils::set_UtcNowSource([this] { return now; });
    }
    void TearDown() override {
        // The source captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        Utils::set_UtcNowSource(nullptr);
        FrameworkFixture::TearDown();
    }
    system_clock::time_point now = kNewYear;
};

TEST_F(UtilsTimeTest, StampIsLocalKindTicksSinceYearOne) {
    const int saves = engine::Prefs::SaveCount();
    Utils::SetCurrentTimeToPref("stamp");
    // Bit 63 set on the tick count: the tick count minus 2^63.
    EXPECT_EQ(engine::Prefs::GetString("stamp"), std::to_string(kNewYearTicks + (-9'223'372'036'854'775'807LL - 1)));
    Step();
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);
}

TEST_F(UtilsTimeTest, TwoDaysPassOnlyStrictlyAfterTheStamp) {
    // Without a stamp the default answers, and it is true when left out.
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2, false));
    Utils::SetCurrentTimeToPref("stamp");
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2));
    now += 47h;
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2));
    now += 1h;
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2));  // exactly two days is not later
    // One tick, the smallest step a stamp can express, is enough to pass the limit.
    now += 100ns;
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2));
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 0));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 3));
}

TEST_F(UtilsTimeTest, DelayOverloadAndExtremeDelays) {
    Utils::SetCurrentTimeToPref("stamp");
    now += 90min;
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1h));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2h, true));
    // A negative delay puts the due time before the stamp itself.
    EXPECT_TRUE(Utils::HasTimePassed("stamp", -1h));
    // Delays of about two billion days lie far outside the calendar. They must still answer by
    // direction, not yet and long ago, and not wrap around.
    EXPECT_FALSE(Utils::HasTimePassed("stamp", std::numeric_limits<int>::max()));
    EXPECT_TRUE(Utils::HasTimePassed("stamp", std::numeric_limits<int>::min()));
}

TEST_F(UtilsTimeTest, StampWithoutLocalBitIsReadAsTicks) {
    engine::Prefs::SetString("stamp", std::to_string(kNewYearTicks));
    now += 25h;
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2));
}

TEST_F(UtilsTimeTest, UnusableStampsAnswerTheDefault) {
    const char* texts[] = {
        "",                      // empty
        "soon",                  // not a number
        "638396640000000000x",   // trailing text
        "99999999999999999999",  // beyond 64 bits
        "-1",                    // every low bit set: past the calendar's end
        "3155378976000000000",   // one tick past 9999-12-31
    };
    // Both defaults are asked for each text, since a single one could agree with a wrongly parsed
    // stamp by chance.
    for (const char* text : texts) {
        engine::Prefs::SetString("stamp", text);
        EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true)) << text;
        EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, false)) << text;
    }
    engine::Prefs::SetInt("stamp", 5);  // not a text
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, false));
}

TEST(UtilsClockTest, UtcNowFollowsTheSourceAndFallsBackToTheSystemClock) {
    Utils::set_UtcNowSource([] { return kNewYear; });
    EXPECT_EQ(Utils::UtcNow(), kNewYear);
    Utils::set_UtcNowSource(nullptr);
    // The two readings bracket the call, which shows that the system clock is back in use without
    // expecting an exact time.
    const auto before = system_clock::now();
    const auto read = Utils::UtcNow();
    EXPECT_LE(before, read);
    EXPECT_LE(read, system_clock::now());
}

}  // namespace
