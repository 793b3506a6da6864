/*
 * Checks that a Hash128 survives the trip to text and back, and that the cache lists and clears
 * versions by file name. The cache tests write tiny files at the paths PathOf gives and then
 * compare what the cache reports with what is on disk.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/DownloadCache.hpp"
#include "engine/Hash128.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;
using engine::DownloadCache;
using engine::Hash128;

TEST(Hash128, IsWrittenAs32HexDigitsAndReadBack) {
    const Hash128 hash{0x0123456789abcdefull, 0xfedcba9876543210ull};
    EXPECT_EQ(hash.ToString(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Hash128::Parse("0123456789ABCDEFfedcba9876543210"), hash);
    // These are an empty text, 31 digits, 33 digits, 32 characters with a g among them, and 32
    // characters led by a minus sign, so the right length alone is not enough.
    for (const char* wrong : {"", "0123456789abcdeffedcba987654321", "0123456789abcdeffedcba98765432100",
                              "0123456789abcdegfedcba9876543210", "-123456789abcdeffedcba9876543210"})
        EXPECT_FALSE(Hash128::Parse(wrong)) << wrong;
}

class DownloadCacheTest : public zuv::test::EngineFixture {
protected:
    static fs::path Put(const char* name, const Hash128& hash) {
        // PathOf is read without a check, so the name must be one it accepts.
        const fs::path path = *DownloadCache::PathOf(name, hash);
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "bundle";
        return path;
    }
};

TEST_F(DownloadCacheTest, ClearingKeepsOnlyTheGivenVersionOfThatFile) {
    const Hash128 old{1, 1}, current{2, 2}, other{3, 3};
    Put("cars", old);
    const fs::path kept = Put("cars", current);
    const fs::path otherFile = Put("city", other);
    // A stray file beside the versions must be neither counted nor removed, so the first clearing
    // reports 1, for the old version alone.
    std::ofstream(kept.parent_path() / "notes.txt") << "not a version";
    EXPECT_EQ(DownloadCache::ClearOtherCachedVersions("cars", current), 1);
    EXPECT_EQ(DownloadCache::CachedVersions("cars"), std::vector<Hash128>{current});
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(kept.parent_path() / "notes.txt"));
    EXPECT_EQ(DownloadCache::ClearOtherCachedVersions("cars", current), 0);
}

TEST_F(DownloadCacheTest, ANameThatIsNoFileNameHasNoPlaceInTheCache) {
    for (const char* name : {"", "..", "a/b"}) {
        EXPECT_FALSE(DownloadCache::PathOf(name, {})) << name;
        EXPECT_TRUE(DownloadCache::CachedVersions(name).empty()) << name;
        EXPECT_EQ(DownloadCache::ClearOtherCachedVersions(name, {}), 0) << name;
    }
    EXPECT_TRUE(DownloadCache::CachedVersions("never-cached").empty());
}

}  // namespace
