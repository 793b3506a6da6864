/*
 * Checks that loading stays inside the content folder and below the size limit. Each test puts
 * files or links under the fixture's data folder, then loads them through Resources, which is
 * rooted at the resources folder, and through ContentReader, which is given the content folder
 * itself. A refusal must show twice, as an empty result and as exactly one log line, so that a
 * missing file cannot pass for a refused one.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ContentPath.hpp"
#include "engine/ContentReader.hpp"
#include "engine/DataAsset.hpp"
#include "engine/Resources.hpp"
#include "engine/TextAsset.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

// A content folder of its own beside a file that is not content.
class ResourcesFiles : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The parent of the content folder: a link to it leads out of the content while staying in
        // the test's own data.
        outside_ = dataDir();
        content_ = dataDir() / "content";
        fs::create_directories(content_ / "resources" / "Texts");
        fs::create_directories(content_ / "scenes");
        std::ofstream(outside_ / "secret.txt") << "not content";
        std::ofstream(outside_ / "Secret.json") << R"({"objects": []})";
        std::ofstream(content_ / "resources" / "Texts" / "fr.txt") << "bonjour";
        engine::Resources::SetRoot(content_ / "resources");
    }
    // Writes a sparse file one byte over the limit: it costs no disk.
    static void WriteOversize(const fs::path& file) {
        std::ofstream(file) << "{}";
        // With the limit of 64 MiB, or 67108864 bytes, the file has 67108865. The stream above is
        // already closed, so nothing is written after the resize.
        fs::resize_file(file, engine::ContentPath::kMaxFileBytes + 1);
    }
    // Known once the fixture made its data folder.
    fs::path outside_;
    fs::path content_;
};

TEST_F(ResourcesFiles, LinksOutOfTheContentFolderAreRefusedWithAnErrorLine) {
    fs::create_symlink(outside_ / "secret.txt", content_ / "resources" / "Texts" / "en.txt");
    fs::create_symlink("fr.txt", content_ / "resources" / "Texts" / "alias.txt");
    // Here the folder is the link and the file in it is a plain one, so looking at the last part
    // of the path alone would not notice.
    fs::create_symlink(outside_, content_ / "resources" / "Away");
    fs::create_symlink(outside_ / "Secret.json", content_ / "scenes" / "Secret.json");

    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/en"), nullptr);
    EXPECT_EQ(CountLog("resources/Texts/en.txt: a symbolic link out of the resources folder, not read"), 1);
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Away/secret"), nullptr);
    // A link as such is no reason to refuse: one that ends inside the resources folder is
    // followed.
    const auto alias = engine::Resources::Load<engine::TextAsset>("Texts/alias");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->text(), "bonjour");
    EXPECT_EQ(engine::ContentReader::ParseContentFile(content_, "scenes/Secret.json"), std::nullopt);
    EXPECT_EQ(CountLog("scenes/Secret.json: leads out of the content folder (a \"..\" or a symbolic link), not read"),
              1);
}

TEST_F(ResourcesFiles, AFileOverTheLimitIsRefusedNamingItAndTheLimit) {
    const fs::path text = content_ / "resources" / "Texts" / "big.txt";
    const fs::path asset = content_ / "resources" / "Big.asset.json";
    const fs::path scene = content_ / "scenes" / "Big.json";
    for (const fs::path& file : {text, asset, scene}) WriteOversize(file);

    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/big"), nullptr);
    EXPECT_EQ(CountLog("resources/Texts/big: \"" + text.string() + "\" is larger than the 64 MiB limit"), 1);
    EXPECT_EQ(engine::Resources::Load<engine::DataAsset>("Big"), nullptr);
    EXPECT_EQ(CountLog("resources/Big.asset.json: \"" + asset.string() + "\" is larger than the 64 MiB limit"), 1);
    EXPECT_EQ(engine::ContentReader::ParseContentFile(content_, "scenes/Big.json"), std::nullopt);
    EXPECT_EQ(CountLog("scenes/Big.json: \"" + scene.string() + "\" is larger than the 64 MiB limit"), 1);
}

}  // namespace
