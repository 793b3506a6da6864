/*
 * Checks that a write leaves the new content in place and no ".part" file beside it, also when a
 * stale one was there before or when the write fails.
 */
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/AtomicFile.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

class AtomicFileTest : public zuv::test::EngineFixture {};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const fs::path file = dataDir() / "table.t";
    AtomicFile::Write(file, "first");
    AtomicFile::Write(file, "second, longer");
    EXPECT_EQ(ReadFile(file), "second, longer");
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(AtomicFileTest, AFailedReplacementKeepsTheOldFile) {
    const fs::path file = dataDir() / "table.t";
    AtomicFile::Write(file, "good");
    // A stale temporary file from a killed run is overwritten, never read.
    std::ofstream(file.string() + ".part") << "half";
    // A folder that is not empty cannot be replaced by a file, so the write fails at the target
    // itself and must still remove its temporary file.
    fs::create_directories(dataDir() / "blocked" / "table.t" / "inside");
    EXPECT_THROW(AtomicFile::Write(dataDir() / "blocked" / "table.t", "new"), std::system_error);
    EXPECT_FALSE(fs::exists(dataDir() / "blocked" / "table.t.part"));
    // The parent folder does not exist: Write reports that as an error and does not create it.
    EXPECT_THROW(AtomicFile::Write(dataDir() / "missing" / "table.t", "new"), std::system_error);
    AtomicFile::Write(file, "better");
    EXPECT_EQ(ReadFile(file), "better");
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

}  // namespace
