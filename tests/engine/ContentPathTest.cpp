/*
 * Checks which relative names the content path helpers accept and which files they agree to read.
 * The first tests use the names alone or a few files in a scratch folder. The fixture tests then
 * build a small tree of links, pipes and sized files under the temporary folder and remove it
 * afterwards. A refused name or file comes back as an empty optional, with the reason written to a
 * string when the caller passes one.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ContentPath.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(ContentPath, NamesStayInsideTheirFolder) {
    // Two dots count only when they are a whole component, so "..a" and "a..b/c" pass. Path
    // equality compares component by component, so "a/./b" has to come back joined but not
    // normalised.
    for (const std::string& name : {"a"s, "a/b.json"s, "Pictures/Nointernet"s, "a/./b"s, "..a"s, "a..b/c"s})
        EXPECT_EQ(engine::ContentPath::Within("root", name), fs::path("root") / name) << name;
    // "a/.." is refused although it leads back to root itself and not above it. The s suffix keeps
    // the NUL in "a\0b"; as a plain literal it would end at "a" and look like a good name.
    for (const std::string& name : {""s, "/etc/passwd"s, ".."s, "../OUTSIDE"s, "a/../../b"s, "a/.."s, "a\0b"s})
        EXPECT_EQ(engine::ContentPath::Within("root", name), std::nullopt) << name;
    for (const std::string& name : {"InitScene"s, "Level 1"s, "..a"s})
        EXPECT_TRUE(engine::ContentPath::IsFileName(name));
    for (const std::string& name : {""s, "."s, ".."s, "a/b"s, "../../OUTSIDE"s, "a\0b"s})
        EXPECT_FALSE(engine::ContentPath::IsFileName(name)) << name;
}

// Reading a FIFO would block the game until something writes to it.
TEST(ContentPath, OnlyRegularFilesAreRead) {
    // The random number keeps runs that share the temporary folder out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("zuv-content-path-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file.json") << "{}";
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    // The link itself is an ordinary directory entry; what it leads to is the FIFO, so the check
    // has to hold for the target as well.
    fs::create_symlink(dir / "fifo.json", dir / "link.json");
    EXPECT_EQ(engine::ContentPath::ReadRegularFile(dir / "file.json"), "{}");
    for (const char* name : {"folder", "fifo.json", "link.json", "missing.json"})
        EXPECT_EQ(engine::ContentPath::ReadRegularFile(dir / name), std::nullopt) << name;
    fs::remove_all(dir);
}

class ContentPathFiles : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir_ / "content" / "inner"); }
    void TearDown() override { fs::remove_all(dir_); }
    // Each test gets a new fixture object and so a folder of its own. This member must stay above
    // content_, which is initialised from it in declaration order.
    const fs::path dir_ = fs::temp_directory_path() / ("zuv-content-path-" + std::to_string(std::random_device{}()));
    const fs::path content_ = dir_ / "content";
};

// A symbolic link is followed before the comparison: one leading out of the folder is refused
// like "..", one staying inside is read.
TEST_F(ContentPathFiles, LinksLeadingOutOfTheFolderAreRefused) {
    std::ofstream(dir_ / "secret.json") << "{}";
    std::ofstream(content_ / "inner" / "kept.json") << "{}";
    fs::create_symlink(dir_ / "secret.json", content_ / "out.json");
    fs::create_symlink(dir_, content_ / "outdir");
    // A relative target is resolved from the folder that holds the link, so this one leads to
    // content/inner/kept.json.
    fs::create_symlink("inner/kept.json", content_ / "in.json");
    fs::create_symlink(content_ / "inner", content_ / "indir");
    // "outdir/missing.json" names nothing that exists, yet it is refused because the part that
    // does exist already leads out of content.
    for (const char* name : {"out.json", "outdir/secret.json", "outdir", "outdir/missing.json"})
        EXPECT_EQ(engine::ContentPath::Within(content_, name), std::nullopt) << name;
    // Within judges the place and not the existence, so missing names pass, even below a missing
    // folder. The result keeps the name as given, with links unresolved.
    for (const char* name : {"in.json", "indir/kept.json", "inner", "missing.json", "inner/missing/deeper.json"})
        EXPECT_EQ(engine::ContentPath::Within(content_, name), content_ / name) << name;
    EXPECT_FALSE(engine::ContentPath::Inside(content_, dir_ / "secret.json"));
    // What counts is where the link leads, not where it lies: out.json ends at secret.json,
    // outside inner, while in.json lies outside inner but ends at inner/kept.json.
    EXPECT_FALSE(engine::ContentPath::Inside(content_ / "inner", content_ / "out.json"));
    EXPECT_TRUE(engine::ContentPath::Inside(content_ / "inner", content_ / "in.json"));
}

// Each refusal names the file: what is not a regular file, and what is over the limit, which is
// seen before a byte is read (the oversize file is sparse).
TEST_F(ContentPathFiles, RefusalsSayWhyAndNameTheFile) {
    const fs::path fifo = dir_ / "fifo.json", big = dir_ / "big.json", limit = dir_ / "limit.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(big) << "{}";
    // The temporary stream is closed at the end of the statement above, so "{}" is already on disk
    // when the file is stretched to one byte over the limit.
    fs::resize_file(big, engine::ContentPath::kMaxFileBytes + 1);
    std::ofstream(limit) << "{}";
    fs::resize_file(limit, engine::ContentPath::kMaxFileBytes);
    struct Case {
        fs::path file;
        std::string problem;
    };
    for (const Case& c : {Case{fifo, "cannot open \"" + fifo.string() + "\" as a regular file"},
                          Case{"/dev/zero", "cannot open \"/dev/zero\" as a regular file"},
                          Case{dir_, "cannot open \"" + dir_.string() + "\" as a regular file"},
                          Case{dir_ / "missing", "cannot open \"" + (dir_ / "missing").string() + "\" as a regular file"},
                          Case{big, "\"" + big.string() + "\" is larger than the 64 MiB limit"}}) {
        std::string problem;
        EXPECT_EQ(engine::ContentPath::ReadRegularFile(c.file, &problem), std::nullopt) << c.file;
        EXPECT_EQ(problem, c.problem);
    }
    // The limit is inclusive: a file of exactly kMaxFileBytes is read in full, with the two
    // written bytes still in front of the fill.
    const auto atLimit = engine::ContentPath::ReadRegularFile(limit);
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->size(), engine::ContentPath::kMaxFileBytes);
    EXPECT_EQ(atLimit->substr(0, 2), "{}");
}

}  // namespace
