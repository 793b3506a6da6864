/*
 * Checks how Texture2DUtils turns encoded bytes and files into textures and sprites, and how it
 * answers input it cannot use. A small picture is encoded, sent through memory, a file in
 * dataDir() or the icon cache, and compared pixel by pixel with the original. Failed loads must
 * return false and leave the caller's pointer null. The captured log separates refusals that stay
 * silent from failures that are reported.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/utils/Texture2DUtils.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::Texture;
using ZUV::Texture2DUtils;

class Texture2DUtilsTest : public zuv::test::FrameworkFixture {
protected:
    // Six different pixels: red climbs 0, 40, up to 200 while green falls from 200 to 195, so a
    // flipped row or swapped channel shows up when GetPixels32 results are compared.
    static Texture Picture() {
        Texture texture(3, 2);
        std::vector<engine::Color32> colors;
        for (int i = 0; i < 6; ++i) colors.push_back({std::uint8_t(i * 40), std::uint8_t(200 - i), 7, 255});
        texture.SetPixels32(colors);
        return texture;
    }
    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // path is handed to a loader.
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = (dataDir() / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
};

TEST_F(Texture2DUtilsTest, CreateDecodesIntoTheFormatWithTrilinearFiltering) {
    const Texture source = Picture();
    auto texture = Texture2DUtils::Create(Texture2DUtils::EncodeToPNG(source));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(texture->filterMode(), engine::FilterMode::Trilinear);
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_EQ(texture->GetPixels32(), source.GetPixels32());

    // JPEG is lossy, so format and width are compared here but not the pixels.
    auto rgb = Texture2DUtils::Create(Texture2DUtils::EncodeToJPG(source), engine::TextureFormat::RGB24);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(rgb->width(), 3);

    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    EXPECT_EQ(Texture2DUtils::Create(garbage), nullptr);
}

TEST_F(Texture2DUtilsTest, TryLoadReadsPicturesAndRefusesMissingOrBrokenFiles) {
    // Starts out non-null, so the null check after the failed load proves that TryLoad clears the
    // pointer and does not merely leave it alone.
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1);
    EXPECT_FALSE(Texture2DUtils::TryLoad((dataDir() / "missing.png").string(), texture));
    EXPECT_EQ(texture, nullptr);
    EXPECT_FALSE(Texture2DUtils::TryLoad(dataDir().string(), texture));  // a folder is no file

    EXPECT_TRUE(Texture2DUtils::TryLoad(WriteFile("ok.png", Texture2DUtils::EncodeToPNG(Picture())), texture));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixels32(), Picture().GetPixels32());

    // Only half of the eight-byte PNG signature. The pointer still holds ok.png's texture at this
    // point, so the null check again shows a reset.
    const auto broken = WriteFile("broken.png", {0x89, 'P', 'N', 'G'});
    EXPECT_FALSE(Texture2DUtils::TryLoad(broken, texture));
    EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(std::filesystem::exists(broken));  // only TryLoadSprite deletes
}

TEST_F(Texture2DUtilsTest, TryLoadSpriteCoversThePictureOrDeletesABrokenFile) {
    std::shared_ptr<engine::Sprite> sprite;
    // A missing file is an ordinary miss and logs nothing, unlike the broken file below, which
    // logs one error and is deleted.
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite((dataDir() / "missing.png").string(), sprite));
    EXPECT_EQ(CountLog("Can't read content at"), 0);

    EXPECT_TRUE(Texture2DUtils::TryLoadSprite(WriteFile("ok.png", Texture2DUtils::EncodeToPNG(Picture())), sprite));
    ASSERT_NE(sprite, nullptr);
    // The rectangle spans the whole 3 by 2 picture, and the pivot is given as a fraction of it, so
    // 0.5 is the middle.
    EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));

    const auto broken = WriteFile("broken.png", {'n', 'o', 'p', 'e'});
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(broken, sprite));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(CountLog("Error: Can't read content at " + broken), 1);
    EXPECT_FALSE(std::filesystem::exists(broken));
}

TEST_F(Texture2DUtilsTest, IconCacheRoundTripsThroughTheStoragePath) {
    std::shared_ptr<engine::Sprite> sprite;
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.zuv.other", sprite));
    Texture2DUtils::CacheLikeIconFor("com.zuv.other", Picture());
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("com.zuv.other", sprite));
    EXPECT_EQ(sprite->texture()->GetPixels32(), Picture().GetPixels32());

    // An alias without a storage path: nothing is written, nothing is found.
    ASSERT_FALSE(ZUV::ConstSettings::GetStorageIconPath(".."));
    Texture2DUtils::CacheLikeIconFor("..", Picture());
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("..", sprite));
    EXPECT_EQ(CountLog("Save Icon."), 0);
}

TEST_F(Texture2DUtilsTest, FailedIconWriteIsLoggedWithItsPrefix) {
    const auto path = ZUV::ConstSettings::GetStorageIconPath("blocked");
    ASSERT_TRUE(path);
    // A directory at the target path makes opening the file for writing fail. CacheLikeIconFor
    // must then return normally and leave a single log entry that carries both the prefix and the
    // Exception type.
    std::filesystem::create_directories(*path);  // a folder where the file should go
    Texture2DUtils::CacheLikeIconFor("blocked", Picture());
    EXPECT_EQ(CountLog("Save Icon."), 1);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].type, engine::LogType::Exception);
}

}  // namespace
