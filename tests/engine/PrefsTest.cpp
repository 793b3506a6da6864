/*
 * Checks the preference store through its static calls: a set value is readable at once from
 * memory, reaches the file on Save and is read back on opening. The usual path is to change, save
 * and Reopen, which drops what was not saved, and then to compare the getters and the row count in
 * the file with what should have survived. The tests on damaged and locked files close the store
 * first, so that the file can be changed or held by another connection before the next Open.
 */
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/PrefsFixture.hpp"

namespace engine {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;

TEST_F(PrefsTest, ValuesOfEachTypeAreKeptExactlyAcrossSaveAndReopen) {
    const std::vector<int> ints{0, -1, 42, INT_MAX, INT_MIN};
    // 1e-45f rounds to the smallest subnormal float and 3.4e38f lies just below the largest finite
    // one, so a store that rounded or cut the range would show here.
    const std::vector<float> floats{0.1f, -0.0f, 3.4e38f, 1e-45f, std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    // The s suffix keeps all 10 characters of the last text; as a plain C string it would end
    // after "nul".
    const std::vector<std::string> texts{"", "plain", "naïve ☃", "line\nbreak", "nul\0inside"s};
    for (std::size_t i = 0; i < ints.size(); ++i) Prefs::SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) Prefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) Prefs::SetString("text" + std::to_string(i), texts[i]);

    const auto expectAll = [&] {
        // The default 7 is none of the stored ints, so a lost key cannot pass by answering the
        // default.
        for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(Prefs::GetInt("int" + std::to_string(i), 7), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(Prefs::GetFloat("float" + std::to_string(i), 7)),
                      std::bit_cast<std::uint32_t>(floats[i]))
                << floats[i];
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(Prefs::GetString("text" + std::to_string(i), "default"), texts[i]);
    };
    // The same checks run against memory first and against the reloaded file after, so a failure
    // tells which side lost the value.
    expectAll();
    Prefs::Save();
    Reopen();
    expectAll();
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(PrefsTest, MissingKeyAnswersTheDefault) {
    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PrefsTest, KeyHoldingAnotherTypeAnswersTheDefaultAndFindTellsTheType) {
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 5.0f);
    Prefs::SetString("text", "5");
    Prefs::SetInt("retyped", 5);
    // Setting a key with another type replaces the old value: the int 5 is gone, and GetInt
    // answers its default.
    Prefs::SetString("retyped", "now text");

    const auto expectDefaults = [] {
        EXPECT_EQ(Prefs::GetFloat("int", -1), -1);
        EXPECT_EQ(Prefs::GetString("int", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("float", -1), -1);
        EXPECT_EQ(Prefs::GetString("float", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("text", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("text", -1), -1);
        EXPECT_EQ(Prefs::GetInt("retyped", -1), -1);
        EXPECT_EQ(Prefs::GetString("retyped"), "now text");
        // Find answers nullopt for a missing key, which a typed getter cannot tell apart from a
        // key of another type.
        EXPECT_EQ(Prefs::Find("int"), PrefsValue(5));
        EXPECT_EQ(Prefs::Find("float"), PrefsValue(5.0f));
        EXPECT_EQ(Prefs::Find("retyped"), PrefsValue("now text"));
        EXPECT_EQ(Prefs::Find("missing"), std::nullopt);
    };
    expectDefaults();
    Prefs::Save();
    // The second round shows that the type is kept in the file as well as in memory.
    Reopen();
    expectDefaults();
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnReopenAndSavedOnesKept) {
    Prefs::SetInt("changed", 1);
    Prefs::SetInt("deleted", 2);
    Prefs::Save();

    // One batch holds an update, an insert, a delete, and a key set and deleted before any save.
    // It runs twice: first dropped by Reopen, then saved.
    const auto change = [] {
        Prefs::SetInt("changed", 10);
        Prefs::SetInt("added", 3);
        Prefs::DeleteKey("deleted");
        Prefs::SetInt("short-lived", 4);
        Prefs::DeleteKey("short-lived");
    };
    change();
    EXPECT_EQ(Prefs::GetInt("changed"), 10);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("changed"), 1);
    EXPECT_TRUE(Prefs::HasKey("deleted"));
    EXPECT_FALSE(Prefs::HasKey("added"));

    change();
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("changed"), 10);
    EXPECT_EQ(Prefs::GetInt("added"), 3);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_FALSE(Prefs::HasKey("short-lived"));
    // The two rows are "changed" and "added"; the deleted key and the short-lived one leave none
    // behind.
    EXPECT_EQ(RowsInFile(), 2);

    // Changes after a save are saved by the next one; a key deleted and set again is kept.
    Prefs::SetInt("changed", 11);
    Prefs::Save();
    Prefs::SetInt("changed", 12);
    Prefs::DeleteKey("added");
    Prefs::SetInt("added", 5);
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("changed"), 12);
    EXPECT_EQ(Prefs::GetInt("added"), 5);
    EXPECT_EQ(RowsInFile(), 2);
}

TEST_F(PrefsTest, DeleteAllReachesTheFileOnlyOnSave) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "x");
    Prefs::Save();

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    // Nothing was saved since DeleteAll, so the file still holds both keys and they come back.
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteAll();
    Prefs::Save();
    EXPECT_EQ(RowsInFile(), 0);

    Prefs::SetInt("a", 1);
    Prefs::Save();
    // A clear followed by a set in one save must drop the old row and keep the new one. If the
    // clear were written last, "after" would be lost too.
    Prefs::DeleteAll();
    Prefs::SetInt("after", 2);
    Prefs::Save();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("after"), 2);
    EXPECT_EQ(RowsInFile(), 1);
}

TEST_F(PrefsTest, SaveCountCountsCommitsAndNothingBeforeOpen) {
    // Counts are compared with this starting value, so saves made earlier do not matter.
    const int before = Prefs::SaveCount();
    for (int i = 0; i < 3; ++i) {
        Prefs::SetInt("a", i);
        Prefs::Save();
    }
    EXPECT_EQ(Prefs::SaveCount(), before + 3);

    Prefs::Close();
    // Cleared so that the last check covers only what is logged after Close.
    log_.clear();
    Prefs::SetInt("memory only", 1);
    // Without an open file, Save neither counts nor logs, and the value stays readable in memory.
    Prefs::Save();
    EXPECT_EQ(Prefs::SaveCount(), before + 3);
    EXPECT_EQ(Prefs::GetInt("memory only"), 1);
    EXPECT_TRUE(Prefs::FilePath().empty());
    EXPECT_THAT(log_, ::testing::IsEmpty());
}

TEST_F(PrefsTest, OpeningAnotherFolderCreatesItAndDropsUnsavedState) {
    Prefs::SetInt("saved", 1);
    Prefs::Save();
    Prefs::SetInt("unsaved", 2);

    // Two levels are missing here, so Open has to create the parent folder as well.
    const fs::path other = folder_ / "nested" / "other";
    Prefs::Open(other);
    EXPECT_EQ(Prefs::FilePath(), other / "prefs.sqlite");
    EXPECT_TRUE(fs::exists(Prefs::FilePath()));
    EXPECT_FALSE(Prefs::HasKey("saved"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));

    // Returning to the first folder reads its file again: the saved key is there, while the
    // unsaved one was dropped by the switch.
    Prefs::Open(folder_);
    EXPECT_TRUE(Prefs::HasKey("saved"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // One way to damage the file; `spoil` runs while the store is closed and gets the path of the
    // file.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases{
        {"not a database", [](const fs::path& file) { WriteBytes(file, "these are not preferences\n"); }},
        {"damaged pages",
         [](const fs::path& file) {
             std::string bytes = ReadBytes(file);
             std::fill(bytes.begin() + 100, bytes.end(), '\x5a');  // keeps SQLite's 100-byte header
             WriteBytes(file, bytes);
         }},
        {"damaged free list",  // unseen by reads; only SQLite's integrity check finds it
         [](const fs::path& file) {
             // The connection is a temporary that closes at the end of this statement, so the
             // deletion has reached the main file before its bytes are read.
             RawConnection(file).Exec("DELETE FROM prefs");  // frees the long value's pages
             std::string bytes = ReadBytes(file);
             const auto byte = [&](std::size_t at) { return std::size_t{static_cast<unsigned char>(bytes[at])}; };
             // SQLite stores header numbers with the high byte first: the bytes 16 and 0 give 16
             // << 8 | 0 = 4096.
             const std::size_t pageSize = byte(16) << 8 | byte(17);
             // The four bytes from offset 32 name the first page of the free list.
             const std::size_t freePage = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
             // Zero would mean an empty free list, and freePage - 1 would then wrap around to a
             // huge offset.
             ASSERT_NE(freePage, 0u);
             // Pages are numbered from 1: with pages of 4096 bytes, page 3 begins at byte 2 * 4096
             // = 8192.
             std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((freePage - 1) * pageSize), pageSize, '\x5a');
             WriteBytes(file, bytes);
         }},
        {"foreign table", [](const fs::path& file) {
             fs::remove(file);
             // This file is sound SQLite with a table of the expected name but other columns, so
             // Open has to look at the table as well as the format.
             RawConnection(file).Exec("CREATE TABLE prefs(name TEXT)");
         }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 5000 characters do not fit into one page of SQLite's default 4096 bytes, so the value
        // spills into further pages, which the free-list case then releases.
        Prefs::SetString("a", std::string(5000, 'x'));
        Prefs::Save();
        Prefs::Close();
        c.spoil(File());
        // Kept to show later that the file was moved aside byte for byte, not repaired or
        // rewritten.
        const std::string spoiled = ReadBytes(File());
        log_.clear();

        Prefs::Open(folder_);
        EXPECT_THAT(Errors(), ::testing::Contains(HasSubstr(File().string())));
        const std::vector<fs::path> corrupt = CorruptCopies();
        // Must be an ASSERT: the lines below index corrupt[0].
        ASSERT_EQ(corrupt.size(), 1u);
        EXPECT_EQ(ReadBytes(corrupt[0]), spoiled);
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::FilePath(), File());

        log_.clear();
        // The new store must be usable at once, and its file must load again without an error.
        Prefs::SetInt("fresh", 1);
        Prefs::Save();
        Reopen();
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        EXPECT_THAT(Errors(), ::testing::IsEmpty());
        // Clears "fresh" for the next round, whose first Save writes this out.
        Prefs::DeleteAll();
        // Each round expects exactly one copy, so this one has to go before the next.
        fs::remove(corrupt[0]);
    }
}

TEST_F(PrefsTest, FileLockedByAnotherProcessIsLeftAlone) {
    Prefs::SetInt("a", 1);
    Prefs::Save();
    Prefs::Close();
    {
        RawConnection writer(File());
        // A write-ahead log lets readers past a writer; an exclusive locking mode does not.
        writer.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE 0;");
        Prefs::Open(folder_);
        // A locked file is not a damaged one: Open logs one error and stays without a file, and
        // nothing is moved aside.
        EXPECT_THAT(Errors(), ::testing::ElementsAre(HasSubstr(File().string())));
        EXPECT_TRUE(Prefs::FilePath().empty());
        EXPECT_THAT(CorruptCopies(), ::testing::IsEmpty());
    }
    // The writer was closed at the end of the block, which released its lock, so the same file
    // opens with its data.
    Prefs::Open(folder_);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, FailedSaveRollsBackKeepsTheChangesAndALaterSaveRetries) {
    Prefs::SetInt("a", 1);
    Prefs::Save();
    const int saves = Prefs::SaveCount();
    {
        RawConnection writer(File());
        writer.Exec("BEGIN IMMEDIATE");  // another writer blocks the save
        Prefs::SetInt("a", 2);
        Prefs::Save();
        // The failed save is not counted, and memory still answers the new value 2.
        EXPECT_EQ(Prefs::SaveCount(), saves);
        EXPECT_THAT(Errors(), ::testing::ElementsAre(HasSubstr(sqlite3_errstr(SQLITE_BUSY))));
        EXPECT_EQ(Prefs::GetInt("a"), 2);
        writer.Exec("COMMIT");
    }
    // No value is set again before this call, so it succeeds only if the failed save left the
    // change marked as unsaved.
    Prefs::Save();
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    // The one error is that of the blocked save; neither the retry nor the reopening added
    // another.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsTest, KeysWithQuotesAndSqlAreStoredVerbatim) {
    // Pasted into SQL text, some of these would end the literal, drop the table or match every
    // row; "%" would match everything in a LIKE. The empty key and the one with a nul inside must
    // also stay keys of their own.
    const std::vector<std::string> keys{"it's", "\"quoted\"", "'); DROP TABLE prefs; --", "a' OR '1'='1",
                                        "%",    "",           "nul\0key"s,                 "ключ"};
    for (const auto& key : keys) Prefs::SetString(key, key + " = value';--");
    Prefs::Save();
    Reopen();
    for (const auto& key : keys) EXPECT_EQ(Prefs::GetString(key), key + " = value';--") << key;
    EXPECT_EQ(RowsInFile(), static_cast<int>(keys.size()));

    Prefs::DeleteKey("a' OR '1'='1");
    Prefs::DeleteKey("%");
    Prefs::Save();
    // Of 8 rows 6 remain: each deletion removed its own row and no other.
    EXPECT_EQ(RowsInFile(), static_cast<int>(keys.size()) - 2);
}

}  // namespace
}  // namespace engine
