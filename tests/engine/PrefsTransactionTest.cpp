/*
 * Checks Prefs::Transaction, which reads in what others have saved, runs the given change and
 * saves the result as one unit. A second store in its own context plays the other process, and a
 * raw connection holds the lock or writes rows that the store could not write itself. AddOne is
 * the basic read-and-write step: run by two stores in turn, it would lose counts if a transaction
 * worked on old values in memory.
 */
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Context.hpp"
#include "tests/engine/PrefsFixture.hpp"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A second store on the same file in a context of its own, as another process would hold it.
class OtherStore {
public:
    explicit OtherStore(const fs::path& folder) {
        // The static Prefs calls act on the context in scope, so this opens the store of
        // `context_` and leaves the caller's own store open.
        const Context::Scope scope(context_);
        Prefs::Open(folder);
    }
    /// Runs `work` on this store.
    void operator()(const std::function<void()>& work) {
        // The scope lasts for the call only; after it, Prefs means the caller's store again.
        const Context::Scope scope(context_);
        work();
    }

private:
    Context context_;
};

// The read sits inside the transaction so that it sees the latest saved value; read before it, the
// other store's last change would be overwritten. A missing key reads as 0, so the first call
// stores 1.
void AddOne(const std::string& key) {
    Prefs::Transaction([&] { Prefs::SetInt(key, Prefs::GetInt(key) + 1); });
}

std::vector<std::string> Warnings(const std::vector<LogEntry>& log) {
    std::vector<std::string> warnings;
    for (const auto& entry : log)
        if (entry.type == LogType::Warning) warnings.push_back(entry.message);
    return warnings;
}

TEST_F(PrefsTest, TransactionsOfTwoStoresOnOneFileLoseNothingOfEachOther) {
    OtherStore other(folder_);
    for (int round = 0; round < 3; ++round) {
        AddOne("coins");
        other([] { AddOne("coins"); });
    }
    // The stores take turns: this one writes 1, 3 and 5, the other 2, 4 and 6. This one last
    // looked at the file when it wrote 5.
    EXPECT_EQ(Prefs::GetInt("coins"), 5);  // the other's last change is read at the next transaction only
    other([] { EXPECT_EQ(Prefs::GetInt("coins"), 6); });
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 6);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PrefsTest, ATransactionReadsInOtherKeysButKeepsItsOwnUnsavedChanges) {
    Prefs::SetInt("mine", 1);
    Prefs::SetInt("gone", 1);
    Prefs::Save();
    OtherStore other(folder_);
    other([] {
        Prefs::SetInt("mine", 2);
        Prefs::SetString("theirs", "new");
        Prefs::DeleteKey("gone");
        Prefs::Save();
    });
    // Now the file holds 2 for this key, and this store holds 3 that it has not saved.
    Prefs::SetInt("mine", 3);  // unsaved here: wins over the other's
    // The transaction touches another key, yet its save also writes the pending "mine", as the
    // values after Reopen show.
    AddOne("count");
    EXPECT_EQ(Prefs::GetInt("mine"), 3);
    EXPECT_EQ(Prefs::GetString("theirs"), "new");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("mine"), 3);
    EXPECT_EQ(Prefs::GetInt("count"), 1);
}

TEST_F(PrefsTest, ATransactionIsOneSaveAndOnlyWhenItChangedSomething) {
    const int saves = Prefs::SaveCount();
    Prefs::Transaction([] {
        AddOne("a");  // an inner transaction joins the outer
        AddOne("b");
    });
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
    // A transaction that only reads leaves the save count as it was.
    Prefs::Transaction([] { Prefs::GetInt("a"); });
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a") + Prefs::GetInt("b"), 2);
}

TEST_F(PrefsTest, ATransactionWhileAnotherProcessHoldsTheFileWaitsThenKeepsTheChangeForTheRetry) {
    RawConnection holder(File());
    holder.Exec("BEGIN IMMEDIATE");
    // The file cannot be written now, but the change still runs and counts in memory; the reason
    // stays readable until a save succeeds.
    AddOne("coins");
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_THAT(Prefs::UnsavedReason(), HasSubstr("locked"));
    holder.Exec("COMMIT");
    // No new change is made here: the retry writes what the failed transaction left unsaved.
    Prefs::RetryFailedSave();
    EXPECT_EQ(Prefs::UnsavedReason(), "");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, ATransactionWhoseChangeThrowsWritesNothing) {
    const auto failing = [] {
        Prefs::SetInt("half", 1);
        // Thrown after the first set, so the change is half made when the transaction is given up.
        throw std::runtime_error("midway");
    };
    EXPECT_THROW(Prefs::Transaction(failing), std::runtime_error);
    EXPECT_EQ(RowsInFile(), 0);
    AddOne("next");  // the store still works, in a transaction of its own
    Reopen();
    EXPECT_EQ(Prefs::GetInt("next"), 1);
}

// One value put into the file by hand, with what GetInt must answer and what the warning must
// quote.
struct StoredInt {
    const char* sql;  // the value column as stored
    int read;
    const char* shown;  // the stored value as the warning names it; empty: no warning
};

TEST_F(PrefsTest, AnIntStoredBeyondTheIntRangeReadsClampedWithAWarningNamingKeyAndValue) {
    // The first value is 2^40, whose low 32 bits are all zero: a plain cut to int would read 0
    // instead of the largest int. 2147483648 is the first value too large and 2147483647 the last
    // that fits. 1e30 is stored as a floating-point number and must be clamped as well.
    const std::vector<StoredInt> cases{
        {"1099511627776", std::numeric_limits<int>::max(), "1099511627776"},
        {"-1099511627776", std::numeric_limits<int>::min(), "-1099511627776"},
        {"2147483648", std::numeric_limits<int>::max(), "2147483648"},
        {"1e30", std::numeric_limits<int>::max(), "1.0e+30"},
        {"2147483647", std::numeric_limits<int>::max(), ""},
        {"-7", -7, ""},
    };
    // The rows are inserted directly because SetInt takes an int and could not store such values.
    Prefs::Close();
    {
        RawConnection raw(File());
        for (std::size_t i = 0; i < cases.size(); ++i)
            raw.Exec(("INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 0, " + cases[i].sql + ")").c_str());
    }
    Prefs::Open(folder_);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string key = "key" + std::to_string(i);
        EXPECT_EQ(Prefs::GetInt(key), cases[i].read) << cases[i].sql;
        // Tests the first character: an empty text means that no warning is expected for this row.
        if (*cases[i].shown)
            expected.push_back(File().string() + ": the key '" + key + "' holds " + cases[i].shown +
                               ", beyond the range of an int; read as " + std::to_string(cases[i].read));
    }
    EXPECT_EQ(Warnings(log_), expected);
    AddOne("key5");  // a transaction reads them again, clamped, without a second warning
    EXPECT_EQ(Prefs::GetInt("key0"), std::numeric_limits<int>::max());
    // -7 plus one: a value within the range is read and written as usual.
    EXPECT_EQ(Prefs::GetInt("key5"), -6);
    // Four of the six rows lie out of range, so the count stays at four after the second reading.
    EXPECT_EQ(Warnings(log_).size(), expected.size());
}

}  // namespace
}  // namespace engine
