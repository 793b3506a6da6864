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
    for (const std::string& name : {"a"s, "a/b.json"s, "Pictures/Nointernet"s, "a/./b"s, "..a"s, "a..b/c"s})
        EXPECT_EQ(engine::ContentPath::Within("root", name), fs::path("root") / name) << name;
    for (const std::string& name : {""s, "/etc/passwd"s, ".."s, "../OUTSIDE"s, "a/../../b"s, "a/.."s, "a\0b"s})
        EXPECT_EQ(engine::ContentPath::Within("root", name), std::nullopt) << name;
    for (const std::string& name : {"InitScene"s, "Level 1"s, "..a"s})
        EXPECT_TRUE(engine::ContentPath::IsFileName(name));
    for (const std::string& name : {""s, "."s, ".."s, "a/b"s, "../../OUTSIDE"s, "a\0b"s})
        EXPECT_FALSE(engine::ContentPath::IsFileName(name)) << name;
}

// Reading a FIFO would block the game until something writes to it.
TEST(ContentPath, OnlyRegularFilesAreRead) {
    const fs::path dir = fs::temp_directory_path() / ("zuv-content-path-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file.json") << "{}";
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    fs::create_symlink(dir / "fifo.json", dir / "link.json");
    EXPECT_EQ(engine::ContentPath::ReadRegularFile(dir / "file.json"), "{}");
    for (const char* name : {"folder", "fifo.json", "link.json", "missing.json"})
        EXPECT_EQ(engine::ContentPath::ReadRegularFile(dir / name), std::nullopt) << name;
    fs::remove_all(dir);
}

}  // namespace
