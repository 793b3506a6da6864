/*
 * Checks a static store that keeps values of mixed types under string keys and answers a fallback
 * when the key or the type does not match. The table behind it is shared by both tests and exists
 * just while it has entries. Each test therefore removes the keys it set, and the second begins by
 * asserting that no table is left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/utils/BufferManager.hpp"

namespace {

using ZUV::BufferManager;

TEST(BufferManagerTest, GetVarAnswersOnlyValuesOfTheAskedType) {
    BufferManager::SetVar("text", "hello");
    BufferManager::SetVar("number", 42);
    BufferManager::SetVar("list", std::vector<int>{1, 2});
    // The key exists but holds text, so asking for an int gives the fallback 7 instead of an
    // error.
    EXPECT_EQ(BufferManager::GetVar<int>("text", 7), 7);
    // The value was set from a string literal, yet it is read back as std::string.
    EXPECT_EQ(BufferManager::GetVar<std::string>("text"), "hello");
    EXPECT_EQ(BufferManager::GetVar<int>("number", 7), 42);
    EXPECT_EQ(BufferManager::GetVar<long>("number", 7), 7);  // exactly a T, no conversions
    EXPECT_EQ(BufferManager::GetVar<std::vector<int>>("list"), (std::vector<int>{1, 2}));
    EXPECT_EQ(BufferManager::GetVar<int>("missing"), 0);
    EXPECT_EQ(BufferManager::GetVar<std::string>("missing", "none"), "none");
    // Setting a used key replaces the value together with its type, so the int read below falls
    // back to -1.
    BufferManager::SetVar("number", std::string("replaced"));
    EXPECT_EQ(BufferManager::GetVar<int>("number", -1), -1);
    EXPECT_EQ(BufferManager::GetVar<std::string>("number"), "replaced");
    for (const char* key : {"text", "number", "list"}) BufferManager::RemoveVar(key);
}

TEST(BufferManagerTest, TableIsDroppedWithItsLastEntryAndMadeAgain) {
    EXPECT_FALSE(BufferManager::hasBuffer());
    BufferManager::RemoveVar("absent");  // nothing without a table
    EXPECT_FALSE(BufferManager::hasBuffer());
    BufferManager::SetVar("a", 1);
    BufferManager::SetVar("b", 2);
    BufferManager::RemoveVar("a");
    EXPECT_TRUE(BufferManager::hasBuffer());
    // The table still exists for "b", but the removed key answers its fallback.
    EXPECT_EQ(BufferManager::GetVar<int>("a", 9), 9);
    BufferManager::RemoveVar("b");
    EXPECT_FALSE(BufferManager::hasBuffer());
    EXPECT_EQ(BufferManager::GetVar<int>("b", 9), 9);
    BufferManager::SetVar("c", 3);
    EXPECT_TRUE(BufferManager::hasBuffer());
    EXPECT_EQ(BufferManager::GetVar<int>("c"), 3);
    BufferManager::RemoveVar("c");
}

}  // namespace
