#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "tests/engine/PrefsFixture.hpp"
#include "tests/support/EngineFixture.hpp"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Caps the size of files this process writes, as a full disk would; writes past it fail
/// with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { Lift(); }
    void Lift() {
        if (lifted_) return;
        lifted_ = true;
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
    bool lifted_ = false;
};

// A file the process may not use now is no damage: it stays where it is, byte for byte, the
// error says why, and changes are known to be unsaved.
TEST_F(PrefsTest, FileThatCannotBeUsedIsLeftInPlaceAndChangesAreKnownUnsaved) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> block;  // after a good store was written
        bool readable;                                    // its values can still be read
        bool needsUnprivileged = false;                   // root reads and writes any file
    };
    const std::vector<Case> cases{
        {"the store is a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         false},
        {"no permission", [](const fs::path& file) { fs::permissions(file, fs::perms::none); }, false, true},
        {"read-only file beside a hot journal",
         [](const fs::path& file) {
             WriteBytes(fs::path(file) += "-journal", ReadBytes(file));
             fs::permissions(file, fs::perms::owner_read);
             fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         false, true},
        {"read-only file", [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsUnprivileged && geteuid() == 0) continue;
        Prefs::SetInt("coins", 750);
        Prefs::Save();
        Prefs::Close();
        c.block(File());
        const bool isFile = fs::is_regular_file(File());
        const std::string before = isFile ? ReadBytes(File()) : "";
        log_.clear();

        Prefs::Open(folder_);
        EXPECT_THAT(Errors(), ::testing::ElementsAre(HasSubstr(File().string())));
        EXPECT_THAT(CorruptCopies(), IsEmpty());
        EXPECT_EQ(Prefs::GetInt("coins"), c.readable ? 750 : 0);
        EXPECT_EQ(Prefs::UnsavedReason(), "");
        Prefs::SetInt("coins", 800);
        Prefs::Save();
        EXPECT_THAT(Prefs::UnsavedReason(), ::testing::Not(IsEmpty()));
        Prefs::Close();
        if (isFile) {
            EXPECT_EQ(ReadBytes(File()), before);
        }

        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
        Prefs::Open(folder_);
    }
}

// SQLite would wait for ever for a writer to a FIFO: the file, or a log of it, that is no
// regular file is refused before it is opened, and left as it is.
TEST_F(PrefsTest, StoreThatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-journal"}) {
        SCOPED_TRACE(name);
        Prefs::SetInt("coins", 750);
        Prefs::Save();
        Prefs::Close();
        const fs::path special = folder_ / name;
        fs::remove(special);
        ASSERT_EQ(mkfifo(special.c_str(), 0600), 0);
        log_.clear();

        Prefs::Open(folder_);
        EXPECT_THAT(Errors(), ::testing::ElementsAre(::testing::AllOf(
                                  HasSubstr(File().string()), HasSubstr(std::string(name) + " is not a regular file"))));
        EXPECT_EQ(Prefs::GetInt("coins"), 0);
        Prefs::SetInt("coins", 800);
        Prefs::Save();
        EXPECT_THAT(Prefs::UnsavedReason(), HasSubstr("not a regular file"));
        Prefs::Close();
        EXPECT_TRUE(fs::is_fifo(special));
        EXPECT_THAT(CorruptCopies(), IsEmpty());

        fs::remove_all(folder_);
        Prefs::Open(folder_);
    }
}

TEST_F(PrefsTest, StoreThatCannotBeCreatedOnAFullDiskIsNoDamage) {
    Prefs::Close();
    fs::remove(File());
    {
        FileSizeLimit full(0);
        Prefs::Open(folder_);
    }
    EXPECT_THAT(Errors(), ::testing::Contains(HasSubstr(File().string())));
    EXPECT_THAT(CorruptCopies(), IsEmpty());
    Prefs::SetInt("coins", 1);
    Prefs::Save();
    EXPECT_THAT(Prefs::UnsavedReason(), ::testing::Not(IsEmpty()));
}

// Each damaged file is kept: a second one never replaces the first copy.
TEST_F(PrefsTest, EachDamagedFileIsKeptUnderItsOwnName) {
    const std::vector<std::string> spoils{"first damage\n", "second damage\n", "third damage\n"};
    for (const std::string& spoil : spoils) {
        Prefs::Close();
        WriteBytes(File(), spoil);
        Prefs::Open(folder_);
    }
    const std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), spoils.size());
    std::vector<std::string> kept;
    for (const fs::path& copy : copies) {
        EXPECT_THAT(copy.filename().string(),
                    ::testing::MatchesRegex(R"(prefs\.sqlite\.[0-9]{8}T[0-9]{6}Z(-[0-9]+)?\.corrupt)"));
        kept.push_back(ReadBytes(copy));
    }
    EXPECT_THAT(kept, ::testing::UnorderedElementsAreArray(spoils));
}

class PrefsInFrames : public zuv::test::EngineFixture {
protected:
    int Count(const char* text, LogType type) const {
        int count = 0;
        for (const LogEntry& entry : log())
            if (entry.type == type && entry.message.find(text) != std::string::npos) ++count;
        return count;
    }
};

// A save that cannot reach the file keeps its changes, says so once, and lands at the first
// frame after the file is usable again; a lock held for less than the busy timeout is waited for.
TEST_F(PrefsInFrames, FailedSaveIsReportedOnceAndRetriedEveryFrameUntilItLands) {
    struct Blocker {
        const char* name;
        std::function<std::function<void()>(const fs::path& file)> block;  // answers the unblocking
        bool waitsForTheLock;
    };
    const std::vector<Blocker> blockers{
        {"another process writes the file",
         [](const fs::path& file) -> std::function<void()> {
             auto writer = std::make_shared<RawConnection>(file);
             writer->Exec("BEGIN IMMEDIATE");  // its write lock blocks the save
             return [writer] { writer->Exec("COMMIT"); };
         },
         true},
        {"the disk is full",
         [](const fs::path& file) -> std::function<void()> {
             auto full = std::make_shared<FileSizeLimit>(fs::file_size(file));
             return [full] { full->Lift(); };
         },
         false}};
    for (const auto& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        Prefs::SetInt("coins", 100);
        Prefs::Save();
        const int saves = Prefs::SaveCount();
        const std::function<void()> unblock = blocker.block(Prefs::FilePath());
        ClearLog();

        Prefs::SetInt("coins", 600);
        Prefs::SetString("bulk", std::string(64 * 1024, 'x'));  // more than the file can grow by
        const auto start = std::chrono::steady_clock::now();
        Prefs::Save();
        const auto waited = std::chrono::steady_clock::now() - start;
        Step(3);
        EXPECT_EQ(Prefs::SaveCount(), saves);
        EXPECT_EQ(Count("saving the preferences failed", LogType::Error), 1);
        EXPECT_THAT(Prefs::UnsavedReason(), HasSubstr("saving the preferences failed"));
        if (blocker.waitsForTheLock) {
            EXPECT_GE(waited, std::chrono::milliseconds(Prefs::kBusyTimeoutMs));
        }

        unblock();
        Step(1);
        EXPECT_EQ(Prefs::SaveCount(), saves + 1);
        EXPECT_EQ(Count("saved after 4 failed attempts", LogType::Warning), 1);
        EXPECT_EQ(Prefs::UnsavedReason(), "");
        const fs::path folder = Prefs::FilePath().parent_path();
        Prefs::Open(folder);
        EXPECT_EQ(Prefs::GetInt("coins"), 600);
        EXPECT_THAT(CorruptCopiesIn(folder), IsEmpty());
    }
}

}  // namespace
}  // namespace engine
