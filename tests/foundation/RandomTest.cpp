/*
 * Checks the seeded random helpers, the self-reshuffling list and the weighted choice. Many tests
 * set a seed, work out the expected result from the same draws, set that seed again and compare,
 * so they depend on how many numbers a helper draws and in which order. Other tests draw many
 * times and check the spread, or set the list's public counters and read them back. Weighted
 * choice builds on cumulative shares: weights become rising shares that end at 1, and a search
 * finds the share a random needle falls into.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EnumTable.hpp"
#include "engine/Exception.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/RandomList.hpp"
#include "foundation/utils/Utils.hpp"
#include "foundation/utils/WeightedRandom.hpp"
#include "tests/support/FrameworkFixture.hpp"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using ZUV::Utils;
using ZUV::WeightedRandom;
using ZUV::Utility::RandomList;

// The values have gaps, so a helper that picked a number between the lowest and the highest would
// return values that are not declared.
ENGINE_ENUM(Sparse, int, A = 1, B = 5, C = 9)

TEST(RandomTest, SeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<std::size_t> values;
        for (int i = 0; i < 8; ++i) values.push_back(Utils::RandomIndex(1000));
        return values;
    };
    Utils::SetRandomSeed(42);
    const auto first = draw();
    Utils::SetRandomSeed(42);
    EXPECT_EQ(draw(), first);
    Utils::SetRandomSeed(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, RandomValueAndBoolAgreeAndStayInRange) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Utils::SetRandomSeed(seed);
        const float value = Utils::RandomValue();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        // Seeding again makes RandomBool use the same draw as value, so the two can be compared
        // directly.
        Utils::SetRandomSeed(seed);
        EXPECT_EQ(Utils::RandomBool(), value > 0.5f);
    }
    EXPECT_THROW(Utils::RandomIndex(0), engine::ArgumentException);
}

TEST(RandomTest, GetRandomEnumDealsEveryDeclaredValueOnly) {
    Utils::SetRandomSeed(1);
    std::set<Sparse> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Utils::GetRandomEnum<Sparse>());
    EXPECT_EQ(seen, (std::set<Sparse>{Sparse::A, Sparse::B, Sparse::C}));
}

TEST(RandomTest, ShuffleThisIsFisherYatesFromTheEnd) {
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    std::vector<int> expected = list;
    Utils::SetRandomSeed(9);
    // Repeats the expected algorithm by hand: for six entries m runs from 6 down to 2, and entry m
    // - 1 is swapped with one of the first m. An extra draw or another direction in the helper
    // would give a different order.
    for (std::size_t m = expected.size(); m >= 2; --m) std::swap(expected[m - 1], expected[Utils::RandomIndex(m)]);
    Utils::SetRandomSeed(9);
    // The same object is returned, not a copy.
    EXPECT_EQ(&Utils::ShuffleThis(list), &list);
    EXPECT_EQ(list, expected);

    // Lists of one and zero entries have nothing to swap and must pass through unharmed.
    std::vector<int> single{7}, empty;
    Utils::ShuffleThis(single);
    Utils::ShuffleThis(empty);
    EXPECT_EQ(single, std::vector<int>{7});
}

TEST(RandomTest, ShuffleCopiesByDefaultOrShufflesInPlace) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[i] = i;
    const auto original = list;
    Utils::SetRandomSeed(3);
    const auto copy = Utils::Shuffle(list);
    EXPECT_EQ(list, original);
    EXPECT_TRUE(std::is_permutation(copy.begin(), copy.end(), original.begin()));
    EXPECT_NE(copy, original);
    // The same seed gives the same order, so shuffling in place must reproduce the copy.
    Utils::SetRandomSeed(3);
    const auto same = Utils::Shuffle(list, false);
    EXPECT_EQ(list, copy);
    EXPECT_EQ(same, copy);

    std::array<int, 4> array{1, 2, 3, 4};
    const auto shuffled = Utils::Shuffle(array);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), array.begin()));
}

TEST(RandomTest, GetRandomIndexScansCyclicallyFromARandomStart) {
    const std::vector<int> list{10, 11, 12, 13, 14};
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Utils::SetRandomSeed(seed);
        // Takes the draw that the helper will make as its starting point. From index 1, holding
        // 11, the scan moves on to index 2, holding 12; from index 4 it stays, as 14 is even.
        const std::size_t start = Utils::RandomIndex(list.size());
        auto even = [](int v) { return v % 2 == 0; };
        std::size_t expected = start;
        while (!even(list[expected])) expected = (expected + 1) % list.size();
        Utils::SetRandomSeed(seed);
        EXPECT_EQ(Utils::GetRandomIndex(list, even), expected);
        Utils::SetRandomSeed(seed);
        // After a full round without a match the start index is returned, so the caller gets no
        // sign that nothing matched.
        EXPECT_EQ(Utils::GetRandomIndex(list, [](int) { return false; }), start);  // nothing matches
        Utils::SetRandomSeed(seed);
        EXPECT_EQ(Utils::GetRandomElement(list, even), list[expected]);
    }
}

TEST(RandomTest, EmptyListsAreRefused) {
    std::vector<int> empty;
    // EXPECT_THROW would check only the type; catching the error by hand lets the message be
    // checked too.
    try {
        Utils::GetRandomIndex(empty, [](int) { return true; });
        FAIL() << "expected an argument error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Get Random Element from empty list");
    }
    EXPECT_THROW(Utils::GetRandomElement(empty, [](int) { return true; }), engine::ArgumentException);
    EXPECT_THROW(Utils::GetRandomElement(empty), engine::ArgumentException);
}

TEST(RandomTest, GetRandomElementIsUniformOverTheList) {
    Utils::SetRandomSeed(5);
    std::vector<std::string> list{"a", "b", "c", "d"};
    std::vector<int> counts(4);
    for (int i = 0; i < 4000; ++i)
        ++counts[std::find(list.begin(), list.end(), Utils::GetRandomElement(list)) - list.begin()];
    // 4000 draws over four entries average 1000 each, with a standard deviation of about 27, so
    // 120 leaves ample room.
    for (int count : counts) EXPECT_NEAR(count, 1000, 120);
    Utils::GetRandomElement(list) = "changed";  // answers the element itself
    EXPECT_EQ(std::count(list.begin(), list.end(), "changed"), 1);
}

// Holds no data: a child is selected merely by having this component.
struct Marker : engine::Component {};

class RandomChildTest : public zuv::test::FrameworkFixture {};

TEST_F(RandomChildTest, GetRandomElementOfChildrenFindsTheFirstSelectedFromARandomStart) {
    auto* container = engine::SceneObject::Create("Container");
    // No children and no selected child both give null instead of an error, unlike the empty lists
    // above.
    EXPECT_EQ(Utils::GetRandomElement(*container, [](engine::SceneObject& c) { return c.GetComponent<Marker>(); }),
              nullptr);
    for (int i = 0; i < 4; ++i) engine::SceneObject::Create("Child" + std::to_string(i), &container->transform());
    auto select = [](engine::SceneObject& c) { return c.GetComponent<Marker>(); };
    EXPECT_EQ(Utils::GetRandomElement(*container, select), nullptr);
    Marker* marked = container->children()[2]->AddComponent<Marker>();
    // Only one child qualifies, so each starting point must lead to it.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        Utils::SetRandomSeed(seed);
        EXPECT_EQ(Utils::GetRandomElement(*container, select), marked);
    }
    std::set<std::string> names;
    // The selector's own result is what comes back, here an optional name. It is set for each
    // child, so the first child tried wins and a hundred draws reach all four.
    for (int i = 0; i < 100; ++i)
        names.insert(*Utils::GetRandomElement(*container, [](engine::SceneObject& c) {
            return std::make_optional(c.name());
        }));
    EXPECT_EQ(names.size(), 4u);
}

TEST(RandomListTest, DealsAShuffleFromPositionOneAndRepeatsIt) {
    RandomList<int> list(std::vector<int>{1, 2, 3});
    // The starting value of -3 is far enough from the real count to force a shuffle on the first
    // Get.
    EXPECT_EQ(list.last_shuffled, -3);
    EXPECT_EQ(list.index, 0);
    const int first = list.Get();
    EXPECT_EQ(list.last_shuffled, 3);
    const std::vector<int> order(list.begin(), list.end());
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
    // The index moves before it is read, so a fresh shuffle deals position 1 first, then 2, and
    // wraps to 0.
    EXPECT_EQ(first, order[1]);
    EXPECT_EQ(list.Get(), order[2]);
    EXPECT_EQ(list.Get(), order[0]);
    EXPECT_EQ(list.Get(), order[1]);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), order);  // no new shuffle
}

TEST(RandomListTest, ReshufflesOnlyWhenTheCountChangedByTwoOrForced) {
    // The number reserves room only; the list still starts without entries.
    RandomList<int> list(8);
    EXPECT_EQ(list.capacity(), 8u);
    list.push_back(1);
    list.push_back(2);
    list.push_back(3);
    list.Get();
    list.Get();
    // The count is now 4 against 3 at the last shuffle. A difference of one is tolerated, so
    // dealing goes on at index 3. The fifth entry makes the difference two, which shuffles again
    // and restarts at index 1.
    list.push_back(4);
    list.Get();
    EXPECT_EQ(list.last_shuffled, 3);
    EXPECT_EQ(list.index, 3);
    list.push_back(5);
    list.Get();
    EXPECT_EQ(list.last_shuffled, 5);
    EXPECT_EQ(list.index, 1);
    list.ForceShuffle();
    EXPECT_EQ(list.last_shuffled, -3);
    list.Get();
    EXPECT_EQ(list.last_shuffled, 5);
    EXPECT_EQ(list.index, 1);
}

TEST(RandomListTest, EdgeCounts) {
    RandomList<std::shared_ptr<int>> empty;
    // An empty list gives a default value and is not marked as shuffled.
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_EQ(empty.last_shuffled, -3);
    RandomList<int> one(std::vector<int>{7});
    EXPECT_EQ(one.Get(), 7);
    EXPECT_EQ(one.index, 0);
    RandomList<int> list(std::vector<int>{1, 2, 3});
    list.Get();
    list.index = -7;  // set from outside: dealing stays inside the list
    EXPECT_EQ(list.Get(), list[0]);
}

TEST(WeightedRandomTest, BinarySearchFindsTheFirstShareNotBelowTheNeedle) {
    const std::vector<float> lookups{0.25f, 0.5f, 0.75f, 1.0f};
    struct Case {
        float needle;
        int expected;
    };
    // 0.6 lies above 0.5, so the first share not below it is 0.75 at index 2. A needle equal to a
    // share takes that share, and one above them all, such as 1.5, is held at the last index.
    for (const Case c : {Case{0.6f, 2}, Case{0.25f, 0}, Case{0.1f, 0}, Case{0.9f, 3}, Case{0.5f, 1},
                         Case{0.0f, 0}, Case{1.0f, 3}, Case{1.5f, 3}}) {
        EXPECT_EQ(WeightedRandom::BinarySearch(c.needle, lookups), c.expected) << c.needle;
    }
    EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, std::vector<float>{0.3f}), 0);
    EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, std::vector<float>{}), 0);
    // The search gives 0 even without shares, so the empty case has to be caught before it, with
    // -1 as the answer.
    EXPECT_EQ(WeightedRandom::PrecalculatedRandomW(std::vector<float>{}), -1);
}

TEST(WeightedRandomTest, LookupsAreCumulativeSharesEndingAtOne) {
    // The sum is 4, so the running totals 1, 2 and 4 become 0.25, 0.5 and 1. Weights that are all
    // zero count as equal instead of dividing by zero.
    EXPECT_EQ(WeightedRandom::CalcLookups(std::vector<float>{1, 1, 2}), (std::vector<float>{0.25f, 0.5f, 1}));
    EXPECT_EQ(WeightedRandom::CalcLookups(std::vector<float>{0, 0}), (std::vector<float>{0.5f, 1}));
    EXPECT_TRUE(WeightedRandom::CalcLookups(std::vector<float>{}).empty());
    // Adding seven rounded fractions may miss 1 slightly, yet the last share must be exactly 1 so
    // that no needle lies beyond it.
    const auto thirds = WeightedRandom::CalcLookups(std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    EXPECT_EQ(thirds.back(), 1.0f);
}

TEST(WeightedRandomTest, RandomWFollowsTheWeights) {
    Utils::SetRandomSeed(11);
    std::vector<int> counts(3);
    for (int i = 0; i < 4000; ++i) ++counts[WeightedRandom::RandomW(std::vector<float>{1, 0, 3})];
    EXPECT_NEAR(counts[0], 1000, 120);
    // The shares are 0.25, 0.25 and 1. A search for the first share not below the needle stops at
    // index 0 before it can reach index 1, so a zero weight is not drawn.
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 3000, 120);
    EXPECT_EQ(WeightedRandom::RandomW(std::vector<float>{}), -1);
}

}  // namespace
