/*
 * Round-trips made-up runs through Thinned, Encode and Decode, feeds Decode damaged texts, and
 * checks how RaceRunStore keeps runs in engine::Prefs. Weaving supplies the valid runs, while
 * Bytes and Base64 together build texts with one chosen defect, so that a refusal can be tied to
 * its exact message. The store tests run on the RaceRunStoring fixture, which sets the application
 * version to the one Weaving writes by default; with another version Load would drop the runs. The
 * expected messages are compared word for word, so rewording one in the game code breaks tests
 * here.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "gameplay/race/RaceRun.hpp"
#include "gameplay/race/RaceRunStore.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using Race::RacePose;
using Race::RaceRun;
using Race::RaceRunStore;

// A car weaving along a curve far from the origin, its controls changing every few steps.
RaceRun Weaving(int steps, std::string version = "1.4", std::string car = "hatch") {
    RaceRun run;
    run.version = std::move(version);
    run.carId = std::move(car);
    run.seed = 0xDEADBEEF;
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) * 0.02f;
        // The first two values repeat every 40 and every 97 steps. These periods share no factor,
        // so their changes drift against each other instead of falling on the same steps.
        run.inputs.push_back(
            {i % 40 < 30 ? 1.0f : -0.5f, i % 97 < 10 ? 0.7f : 0.0f, std::sin(t * 0.7f) > 0.3f ? 1.0f : 0.0f});
        // A product of two angle-axis turns is still a unit quaternion, which the comparison by
        // dot product in the round-trip test relies on.
        const glm::quat turn = glm::angleAxis(0.4f * std::sin(t), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(0.05f * std::cos(3 * t), glm::vec3(1, 0, 0));
        // With t growing by 0.02 a step, z advances 0.5 a step, while x stays within 20 of 1234.5,
        // where floats are already coarse.
        run.poses.push_back({{1234.5f + 20 * std::sin(t), 0.6f + 0.1f * std::sin(5 * t), -987.25f + 25 * t}, turn});
    }
    return run;
}

std::string Base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Each turn takes up to three bytes and writes four characters. With n bytes left, the first n
    // + 1 characters carry data and the rest are '=': the single byte 'A' (0x41) becomes "QQ==",
    // and "ABC" becomes "QUJD".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        // Missing bytes count as zero so that the group is 24 bits wide whatever n is. The cast to
        // unsigned char matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and overwrite the bits already shifted in.
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= n ? alphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

// A stored run written byte by byte, to say what a hostile one holds.
struct Bytes {
    // Every builder starts with this marker, so the cases get past the check that refuses "ZRR2".
    // The methods append to it and return *this, so a chain reads in the order of the stored
    // bytes.
    std::string data = "ZRR1";
    Bytes& Raw(std::string text) { return data += text, *this; }
    Bytes& Byte(int value) { return data += static_cast<char>(value), *this; }
    // Writes seven bits a byte, lowest first, with the high bit set on all but the last byte: 300
    // becomes 0xAC 0x02. Zero still takes one byte, because the final Byte is outside the loop.
    Bytes& Varint(std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) Byte(static_cast<int>(value & 0x7f) | 0x80);
        return Byte(static_cast<int>(value));
    }
    Bytes& Text(const std::string& text) { return Varint(text.size()).Raw(text); }
    // The four zero bytes are built with a length, since a literal of "\0" characters would turn
    // into an empty std::string. The step count comes last, so a case can append its own controls
    // straight after Head.
    Bytes& Head(std::uint64_t steps) { return Text("1.4").Text("hatch").Raw(std::string(4, '\0')).Varint(steps); }
    // A zig-zag coded difference.
    Bytes& Delta(std::int64_t value) {
        // Small differences of either sign become small numbers: 0, -1, 1 give 0, 1, 2. The shift
        // is done on the unsigned value, so that even INT64_MIN can be coded without signed
        // overflow; it becomes the largest 64-bit number.
        return Varint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    // One step with every control at rest.
    Bytes& Still() { return Varint(1).Delta(0).Varint(1).Delta(0).Varint(1).Delta(0); }
    // Three differences for the position, then four for the turn. The turn 32767, 0, 0, 0 is
    // accepted by Decode, whereas 100 in the same place is refused as no rotation.
    Bytes& Pose(std::int64_t x) { return Delta(x).Delta(0).Delta(0).Delta(32767).Delta(0).Delta(0).Delta(0); }
};

TEST(RaceRunText, KeepsTheNamesTheControlsAndEveryKeptPoseWithin10Micrometres) {
    // The last of 503 steps is 502, a multiple of neither 5 nor 50, so thinning has to keep the
    // final pose on top of the regular ones.
    const RaceRun run = Weaving(503);
    for (int stride : {1, 5, 50}) {
        std::string error;
        const auto read = RaceRun::Decode(run.Thinned(stride).Encode(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->version, "1.4");
        EXPECT_EQ(read->carId, "hatch");
        EXPECT_EQ(read->seed, 0xDEADBEEFu);
        EXPECT_EQ(read->poseStride, stride);
        ASSERT_EQ(read->steps(), run.steps());
        for (int i = 0; i < run.steps(); ++i) {
            // Half of one 127th is the largest error that rounding to whole 127ths can make. The
            // -0.5 in Weaving is the worst case, as it scales to 63.5, midway between two of them.
            EXPECT_NEAR(read->inputs[i].throttle, run.inputs[i].throttle, 0.5 / 127) << i;
            EXPECT_NEAR(read->inputs[i].brake, run.inputs[i].brake, 0.5 / 127) << i;
            EXPECT_NEAR(read->inputs[i].steering, run.inputs[i].steering, 0.5 / 127) << i;
        }
        ASSERT_EQ(static_cast<int>(read->poses.size()), RaceRun::PoseCount(run.steps(), stride));
        for (int i = 0; i < static_cast<int>(read->poses.size()); ++i) {
            // Pose i of the thinned run belongs to step PoseStep(i) of the full one, so the
            // original is looked up by step and not by i.
            const RacePose& was = run.poses[static_cast<std::size_t>(read->PoseStep(i))];
            // Floats between 1024 and 2048 lie about 1.2e-4 apart, so at these x values the bound
            // is met only if the very same float comes back.
            EXPECT_LE(glm::distance(read->poses[i].position, was.position), 2e-5) << stride << " " << i;
            // The absolute value is needed because q and -q are the same turn, and either sign may
            // come back.
            EXPECT_GT(std::abs(glm::dot(read->poses[i].rotation, was.rotation)), 1 - 1e-6) << stride << " " << i;
        }
        EXPECT_EQ(read->PoseStep(static_cast<int>(read->poses.size()) - 1), run.steps() - 1) << "the last step is kept";
    }
}

TEST(RaceRunText, BlendsBetweenKeptPosesAndHoldsTheEnds) {
    RaceRun run;
    // Eleven steps at stride 5 put the three poses at steps 0, 5 and 10.
    run.inputs.resize(11);
    run.poseStride = 5;
    run.poses = {{{0, 0, 0}, {1, 0, 0, 0}}, {{10, 0, 0}, {1, 0, 0, 0}}, {{10, 0, 4}, {1, 0, 0, 0}}};
    struct Case {
        int step;
        glm::vec3 at;
    };
    // Step 2 is two fifths of the way from x = 0 to 10, hence 4; step 8 is three fifths of the way
    // from z = 0 to 4, hence 2.4. Steps -3 and 99 lie outside the run and take the first and last
    // pose.
    for (const Case& c : {Case{-3, {0, 0, 0}}, Case{0, {0, 0, 0}}, Case{2, {4, 0, 0}}, Case{5, {10, 0, 0}},
                          Case{8, {10, 0, 4.0f * 3 / 5}}, Case{10, {10, 0, 4}}, Case{99, {10, 0, 4}}})
        EXPECT_LE(glm::distance(run.PoseAt(c.step).position, c.at), 1e-5) << c.step;
}

// The figure the store is built for: a minute of driving in well under 20 KB of text.
TEST(RaceRunText, AMinuteOfDrivingTakesUnder20Kilobytes) {
    // Weaving counts 0.02 seconds a step, so 3000 steps make the 60 seconds.
    const std::string text = Weaving(3000).Thinned(RaceRunStore::kPoseStride).Encode();
    EXPECT_LT(text.size(), 20u * 1024) << text.size();
}

TEST(RaceRunText, RefusesEveryTextCutShort) {
    const std::string text = Weaving(64).Thinned(5).Encode();
    // Cutting by four characters leaves whole base64 groups, so the refusal has to come from
    // reading the run and not from the base64 check. Length 0 covers the empty text.
    for (std::size_t length = 0; length < text.size(); length += 4) {
        std::string error;
        EXPECT_FALSE(RaceRun::Decode(text.substr(0, length), error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(RaceRunText, RefusesHostileRunsSayingWhy) {
    struct Case {
        std::string text, error;
    };
    const std::string name65(65, 'n');
    // Rows follow the order of the stored parts, each valid up to its defect. Differences add up,
    // so 127 followed by 1 is refused as 128, and two steps of 9'000'000'000 as 18'000'000'000.
    // The 1u << 30 row announces a huge name with no bytes behind it, and 1ull << 63 is a count
    // that a signed 64-bit integer cannot hold.
    const Case cases[] = {
        {"", "it is not a stored run"},
        {"not base64!!", "it is not base64 text"},
        {"QUJD=", "it is not base64 text"},
        {"QU=D", "it is not base64 text"},
        {Base64("ZRR2"), "it is not a stored run"},
        {Base64(Bytes{}.Text(name65).Text("hatch").data), "a name is cut short or too long"},
        {Base64(Bytes{}.Text("1.4").Varint(1u << 30).data), "a name is cut short or too long"},
        {Base64(Bytes{}.Head(0).data), "the number of steps is out of range"},
        {Base64(Bytes{}.Head(RaceRun::kMaxSteps + 1).data), "the number of steps is out of range"},
        {Base64(Bytes{}.Head(1ull << 63).data), "the number of steps is out of range"},
        {Base64(Bytes{}.Head(3).Varint(0).Delta(0).data), "a run of controls does not fit the steps"},
        {Base64(Bytes{}.Head(3).Varint(4).Delta(0).data), "a run of controls does not fit the steps"},
        {Base64(Bytes{}.Head(3).Varint(2).Delta(0).Varint(2).Delta(0).data),
         "a run of controls does not fit the steps"},
        {Base64(Bytes{}.Head(1).Varint(1).Delta(-128).data), "a control is out of range"},
        {Base64(Bytes{}.Head(2).Varint(1).Delta(127).Varint(1).Delta(1).data), "a control is out of range"},
        {Base64(Bytes{}.Head(1).Varint(1).Delta(0).Varint(1).Delta(-1).data), "a control is out of range"},
        {Base64(Bytes{}.Head(1).Varint(1).Delta(INT64_MAX).data), "a control is out of range"},
        {Base64(Bytes{}.Head(1).Varint(1).data), "the controls are cut short"},
        {Base64(Bytes{}.Head(1).Still().Varint(0).data), "the pose stride is out of range"},
        {Base64(Bytes{}.Head(1).Still().Varint(51).data), "the pose stride is out of range"},
        {Base64(Bytes{}.Head(1).Still().Varint(1).Delta(0).data), "the poses are cut short"},
        {Base64(Bytes{}.Head(1).Still().Varint(1).Pose(20'000'000'000).data), "a position is out of range"},
        {Base64(Bytes{}
                    .Head(2)
                    .Varint(2)
                    .Delta(0)
                    .Varint(2)
                    .Delta(0)
                    .Varint(2)
                    .Delta(0)
                    .Varint(1)
                    .Pose(9'000'000'000)
                    .Pose(9'000'000'000)
                    .data),
         "a position is out of range"},
        {Base64(Bytes{}.Head(1).Still().Varint(1).Pose(INT64_MIN).data), "a position is out of range"},
        {Base64(
             Bytes{}.Head(1).Still().Varint(1).Delta(0).Delta(0).Delta(0).Delta(100).Delta(0).Delta(0).Delta(0).data),
         "a turn is not a rotation"},
        {Base64(Bytes{}.Head(1).Still().Varint(1).Pose(0).Byte(0).data), "bytes follow the run"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(RaceRun::Decode(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    // This run is the last row above without its trailing zero byte. Its acceptance shows that the
    // rows built on the same parts fail for their own defect and not for a mistake in Bytes.
    EXPECT_TRUE(RaceRun::Decode(Base64(Bytes{}.Head(1).Still().Varint(1).Pose(0).data), error))
        << "the smallest run is taken: " << error;
}

// Whole base64 groups, so that the text stays readable and the run ends inside its poses.
std::string CutShort(const std::string& text) { return text.substr(0, text.size() - 8); }

// The fuzz target's seeds are runs, so that it starts from inputs that go all the way through.
TEST(RaceRunText, TheFuzzSeedsAreRuns) {
    const auto folder = zuv::test::EngineFixture::contentDir() / "../../fuzz/corpus/RaceRunFuzz";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::string error;
        EXPECT_TRUE(RaceRun::Decode(zuv::test::EngineFixture::ReadFile(entry.path()), error))
            << entry.path() << ": " << error;
        ++seeds;
    }
    // Without a minimum, a folder holding no .txt file would pass, as the loop would check
    // nothing.
    EXPECT_GE(seeds, 3);
}

class RaceRunStoring : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Starts from the current info so that only the version changes. Load compares it with the
        // version in the run.
        engine::ApplicationInfo info = engine::Application::Info();
        info.version = "1.4";
        engine::Application::Configure(info);
    }
};

TEST_F(RaceRunStoring, KeepsTheBestRunOfEachRaceAndDropsTheOldestRace) {
    const RaceRun run = Weaving(120);
    // The bound is inclusive, so one race more than the store holds is saved, and the last save
    // has to push out race0.
    for (int i = 0; i <= RaceRunStore::kMaxRaces; ++i) ASSERT_TRUE(RaceRunStore::Save("race" + std::to_string(i), run));
    const auto races = RaceRunStore::Races();
    ASSERT_EQ(races.size(), static_cast<std::size_t>(RaceRunStore::kMaxRaces));
    EXPECT_EQ(races.front(), "race1");
    EXPECT_EQ(races.back(), "race" + std::to_string(RaceRunStore::kMaxRaces));
    EXPECT_FALSE(engine::Prefs::HasKey(std::string(RaceRunStore::kKeyPrefix) + "race0"));
    ASSERT_TRUE(RaceRunStore::Save("race1", run));  // stored again: now the newest
    EXPECT_EQ(RaceRunStore::Races().back(), "race1");
    const auto read = RaceRunStore::Load("race1", "hatch");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->steps(), 120);
    // Save was handed a run with a pose for every step, so the stride read back shows that the
    // store does the thinning itself.
    EXPECT_EQ(read->poseStride, RaceRunStore::kPoseStride);
    EXPECT_EQ(CountLog("Warning:"), 0);
}

TEST_F(RaceRunStoring, RefusesARunTooLongToKeep) {
    EXPECT_FALSE(RaceRunStore::Save("long", Weaving(RaceRun::kMaxSteps + 1)));
    EXPECT_EQ(CountLog("Warning: The run of long is too long to store (30001 steps)"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(std::string(RaceRunStore::kKeyPrefix) + "long"));
}

TEST_F(RaceRunStoring, DropsAStoredRunUnfitToUseWithOneWarning) {
    struct Case {
        std::string stored, car, warning;
    };
    // These texts go straight into Prefs, past the checks in Save. The last one consists of valid
    // base64 characters, so only its length can bring the expected message.
    const Case cases[] = {
        {Weaving(30, "1.3").Encode(), "hatch", "it was driven on version 1.3, this is 1.4"},
        {Weaving(30).Encode(), "sport", "it was driven with the car hatch, this race with sport"},
        {CutShort(Weaving(30).Encode()), "hatch", "the poses are cut short"},
        {"\x01\x02 not a run", "hatch", "it is not base64 text"},
        {std::string(RaceRunStore::kMaxTextSize + 4, 'A'), "hatch", "it is too long"},
    };
    for (const Case& c : cases) {
        ClearLog();
        engine::Prefs::SetString(std::string(RaceRunStore::kKeyPrefix) + "level1", c.stored);
        EXPECT_FALSE(RaceRunStore::Load("level1", c.car)) << c.warning;
        // The second Load finds nothing and must add no warning: the counts below stay at 1 only
        // if the first call removed the stored text.
        EXPECT_FALSE(RaceRunStore::Load("level1", c.car)) << "dropped: " << c.warning;
        EXPECT_EQ(CountLog("Warning: The stored run of level1 is dropped: " + c.warning), 1) << c.warning;
        EXPECT_EQ(CountLog("Warning:"), 1) << c.warning;
    }
}

}  // namespace
