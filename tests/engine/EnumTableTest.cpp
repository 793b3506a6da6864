/*
 * Checks the name table that one macro builds beside an enum: entries in declaration order, lookup
 * from name to value, and printing, including a value that has no name.
 */
#include "engine/EnumTable.hpp"

#include <gtest/gtest.h>

namespace test_enum {
// Mixes explicit and implied values: Neutral follows -1 and becomes 0, First becomes 1, and the
// hexadecimal 0x10 must be read as 16.
ENGINE_ENUM(Gear, int, Reverse = -1, Neutral, First, Fifth = 5, Sport = 0x10)
}  // namespace test_enum

namespace {

using test_enum::Gear;

TEST(EnumTable, NamesAndNumbersFollowTheDeclaration) {
    static_assert(engine::EnumEntries<Gear>().size() == 5);
    EXPECT_EQ(static_cast<int>(Gear::Neutral), 0);
    EXPECT_EQ(static_cast<int>(Gear::First), 1);
    EXPECT_EQ(engine::EnumName(Gear::Reverse), "Reverse");
    EXPECT_EQ(engine::EnumName(Gear::Sport), "Sport");
    EXPECT_EQ(engine::EnumEntries<Gear>()[3].name, "Fifth");
    EXPECT_EQ(static_cast<int>(engine::EnumEntries<Gear>()[4].value), 16);
}

TEST(EnumTable, ParseWithAndWithoutCase) {
    EXPECT_EQ(engine::EnumParse<Gear>("First"), Gear::First);
    // Matching is case-sensitive unless the second argument is true; a failed lookup gives
    // nullopt.
    EXPECT_EQ(engine::EnumParse<Gear>("first"), std::nullopt);
    EXPECT_EQ(engine::EnumParse<Gear>("fIFTH", true), Gear::Fifth);
    EXPECT_EQ(engine::EnumParse<Gear>("Sixth", true), std::nullopt);
}

TEST(EnumTable, UndeclaredValuesPrintAsNumbers) {
    // 3 falls in the gap between First (1) and Fifth (5), so it has no entry.
    const auto odd = static_cast<Gear>(3);
    EXPECT_FALSE(engine::EnumIsDeclared(odd));
    EXPECT_TRUE(engine::EnumName(odd).empty());
    EXPECT_EQ(engine::EnumToString(odd), "3");
    EXPECT_EQ(engine::EnumToString(Gear::Reverse), "Reverse");
}

}  // namespace
