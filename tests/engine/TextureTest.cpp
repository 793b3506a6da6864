/*
 * Exercises texture storage, conversion between pixel formats, PNG and JPEG coding, and the bounds
 * checks of sprites. Most texture tests fill a small picture, send it through SetPixels32 or an
 * encode and LoadImage pair, and compare what GetPixels32 returns. Because formats drop channels,
 * the expected colours first pass through a helper that models the loss. Failed loads must leave
 * the old picture in place, so those tests compare the texture before and after.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/Exception.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"

using engine::Color32;
using engine::FilterMode;
using engine::Rect;
using engine::Sprite;
using engine::Texture;
using engine::TextureFormat;

namespace {

// A picture where every texel differs from its neighbours in every channel, alpha included.
std::vector<Color32> Pattern(int width, int height) {
    // Texels are stored row by row with x running fastest, so texel (x, y) is at index y * width +
    // x. Texel (2, 1) becomes {80, 50, 27, 253}. The casts wrap modulo 256 in larger pictures: x =
    // 7 gives 280, stored as 24.
    std::vector<Color32> colors;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            colors.push_back({static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 50),
                              static_cast<std::uint8_t>(x * 7 + y * 13), static_cast<std::uint8_t>(255 - x * y)});
    return colors;
}

Texture MakeTexture(int width, int height, TextureFormat format = TextureFormat::RGBA32) {
    Texture texture(width, height, format);
    texture.SetPixels32(Pattern(width, height));
    return texture;
}

// What `format` keeps of a colour, read back as Color32.
Color32 Stored(Color32 c, TextureFormat format) {
    // A dropped channel reads back as 255: {10, 20, 30, 40} becomes {10, 20, 30, 255} in RGB24 and
    // {255, 255, 255, 40} in Alpha8.
    if (format == TextureFormat::RGB24) return {c.r, c.g, c.b, 255};
    if (format == TextureFormat::Alpha8) return {255, 255, 255, c.a};
    return c;
}

}  // namespace

TEST(TextureTest, NewTextureHasItsSizeFormatAndZeroedTexels) {
    struct Case {
        int width, height;
        TextureFormat format;
        bool mipChain;
        int mipmapCount;
        int bytesPerPixel;
    };
    // The mip count follows the longer side, halved and rounded down until it reaches 1. For 300 x
    // 17 that is 300, 150, 75, 37, 18, 9, 4, 2, 1, so 9 levels; a 1 x 1 texture has a single level
    // even with the chain on.
    const Case cases[] = {
        {256, 256, TextureFormat::RGBA32, false, 1, 4},
        {256, 256, TextureFormat::RGBA32, true, 9, 4},
        {300, 17, TextureFormat::RGB24, true, 9, 3},
        {1, 1, TextureFormat::Alpha8, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Texture texture(c.width, c.height, c.format, c.mipChain);
        EXPECT_EQ(texture.width(), c.width);
        EXPECT_EQ(texture.height(), c.height);
        EXPECT_EQ(texture.format(), c.format);
        EXPECT_EQ(texture.mipmapCount(), c.mipmapCount);
        // data() holds the base level alone, with or without a mip chain and without row padding:
        // 300 x 17 in RGB24 is 15300 bytes.
        ASSERT_EQ(texture.data().size(), static_cast<std::size_t>(c.width * c.height * c.bytesPerPixel));
        // ASSERT ends the test at the first wrong byte; EXPECT could print a failure for each of
        // 262144 bytes in the largest case.
        for (auto byte : texture.data()) ASSERT_EQ(byte, 0);
    }
}

TEST(TextureTest, NameAndFilterModeAreSettable) {
    Texture texture(2, 2);
    EXPECT_EQ(texture.filterMode(), FilterMode::Bilinear);
    texture.set_filterMode(FilterMode::Point);
    texture.set_name("atlas");
    EXPECT_EQ(texture.filterMode(), FilterMode::Point);
    EXPECT_EQ(texture.name(), "atlas");
}

TEST(TextureTest, ConstructorRejectsEmptyOversizedOrUnknown) {
    struct Case {
        int width, height;
        TextureFormat format;
    };
    // The third case has positive sides, but its texel count wraps to 0 in 32-bit arithmetic, so
    // the size has to be checked in a wider type or before multiplying. The last case casts a
    // number to the enum to get an unknown format.
    const Case cases[] = {
        {0, 4, TextureFormat::RGBA32},
        {4, -1, TextureFormat::RGBA32},
        {65536, 65536, TextureFormat::Alpha8},  // 2^32 texels
        {4, 4, static_cast<TextureFormat>(77)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_THROW(Texture(c.width, c.height, c.format), engine::ArgumentException);
    }
}

TEST(TextureTest, SetPixels32ConvertsToTheFormatAndChecksTheCount) {
    // The second colour has alpha 0 but non-zero red and blue, so a conversion that multiplied
    // colour by alpha would show in the RGBA32 and RGB24 passes.
    const std::vector<Color32> colors = {{10, 20, 30, 40}, {250, 0, 128, 0}};
    for (auto format : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::Alpha8}) {
        SCOPED_TRACE(std::string(engine::EnumName(format)));
        Texture texture(2, 1, format);
        texture.SetPixels32(colors);
        const auto read = texture.GetPixels32();
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0], Stored(colors[0], format));
        EXPECT_EQ(read[1], Stored(colors[1], format));
        EXPECT_EQ(texture.data().size(), static_cast<std::size_t>(2 * engine::BytesPerPixel(format)));
        // The count must match exactly: three colours for a 2 x 1 texture throw instead of being
        // cut to two.
        EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), engine::ArgumentException);
    }
}

// Non-square and odd-sized so that a mixed-up stride or orientation shows.
TEST(TextureTest, PngRoundTripKeepsPixelsExactly) {
    for (auto format : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::Alpha8}) {
        SCOPED_TRACE(std::string(engine::EnumName(format)));
        const Texture source = MakeTexture(7, 5, format);
        // Starting at 1 x 1 makes LoadImage responsible for the new size. Using the source's
        // format keeps conversion losses out of the comparison.
        Texture loaded(1, 1, format);
        ASSERT_TRUE(loaded.LoadImage(source.EncodeToPNG()));
        EXPECT_EQ(loaded.width(), 7);
        EXPECT_EQ(loaded.height(), 5);
        EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
    }
}

TEST(TextureTest, EncodedRowZeroIsTheTopOfThePicture) {
    Texture texture(2, 2);
    // The first two colours fill row 0 with red and the last two fill row 1 with blue, so the
    // first decoded texel tells which row was written on top.
    texture.SetPixels32(std::vector<Color32>{{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
    const auto png = texture.EncodeToPNG();
    // stb allocates the decoded pixels itself, hence the unique_ptr with stbi_image_free as its
    // deleter. Asking for 4 channels fixes the layout at four bytes per texel, whatever the file
    // holds.
    int width = 0, height = 0, channels = 0;
    // stb reads files top row first; a flip on either side would put blue first.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4), &stbi_image_free);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.get()[0], 255);  // red of texel (0, 0)
    EXPECT_EQ(decoded.get()[2], 0);    // its blue
}

TEST(TextureTest, LoadImageConvertsToTheTextureFormat) {
    const Texture source = MakeTexture(4, 3);
    const auto png = source.EncodeToPNG();
    for (auto format : {TextureFormat::RGB24, TextureFormat::Alpha8}) {
        SCOPED_TRACE(std::string(engine::EnumName(format)));
        // The texture's own format wins over the RGBA content of the file. With the mip chain on,
        // the 4 x 3 picture gives levels of 4, 2 and 1, so the count has to rise from 1 to 3.
        Texture loaded(1, 1, format, true);
        ASSERT_TRUE(loaded.LoadImage(png));
        EXPECT_EQ(loaded.format(), format);
        EXPECT_EQ(loaded.mipmapCount(), 3);  // the chain follows the new size
        ASSERT_EQ(loaded.data().size(), static_cast<std::size_t>(12 * engine::BytesPerPixel(format)));
        const auto expected = source.GetPixels32();
        const auto read = loaded.GetPixels32();
        for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], Stored(expected[i], format)) << "texel " << i;
    }
}

// PNG colour type, byte 25 of the file: 2 is RGB, 6 is RGBA.
TEST(TextureTest, Rgb24EncodesAPngWithoutAlpha) {
    // The offset is the 8-byte signature, 8 bytes of chunk length and type, 4 of width, 4 of
    // height and 1 of bit depth, which add up to 25.
    EXPECT_EQ(MakeTexture(3, 3, TextureFormat::RGB24).EncodeToPNG().at(25), 2);
    EXPECT_EQ(MakeTexture(3, 3, TextureFormat::RGBA32).EncodeToPNG().at(25), 6);
}

// Two flat halves aligned to JPEG's blocks keep its artefacts small enough to compare colours.
TEST(TextureTest, JpegRoundTripKeepsSizeAndApproximateColours) {
    const Color32 left{200, 40, 60, 0}, right{30, 160, 220, 128};
    Texture source(32, 16);
    std::vector<Color32> colors;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) colors.push_back(x < 16 ? left : right);
    source.SetPixels32(colors);

    const auto jpg = source.EncodeToJPG(90);
    ASSERT_GE(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);  // JPEG start-of-image marker
    Texture loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(jpg));
    ASSERT_EQ(loaded.width(), 32);
    ASSERT_EQ(loaded.height(), 16);
    const auto read = loaded.GetPixels32();
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Alpha is compared before the seam is skipped, so this holds for the whole picture
        // although the source alphas are 0 and 128.
        ASSERT_EQ(read[i].a, 255) << "texel " << i;  // JPEG keeps no alpha
        // Subsampled chroma blurs the seam between the halves; compare away from it.
        if (std::abs(static_cast<int>(i % 32) - 16) < 4) continue;
        const Color32 want = colors[i];
        // The limit of 24 is for the three channel differences added together, not for one
        // channel. Columns 13 to 19 have already been skipped.
        ASSERT_LE(std::abs(read[i].r - want.r) + std::abs(read[i].g - want.g) + std::abs(read[i].b - want.b), 24)
            << "texel " << i;
    }
}

TEST(TextureTest, LoadImageRejectsBrokenBytesAndKeepsTheTexture) {
    const auto png = MakeTexture(8, 8).EncodeToPNG();
    auto hugePng = png;  // IHDR claims 65536 x 65536, 16 GiB as RGBA32
    // Width occupies bytes 16 to 19 and height bytes 20 to 23, highest byte first. Setting the
    // second byte to 1 and clearing the last, which held 8, makes both sides 0x00010000, or 65536.
    hugePng[17] = hugePng[21] = 0x01;
    hugePng[19] = hugePng[23] = 0x00;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Braces around two iterators pick the vector's range constructor, so these cases are prefixes
    // of the valid file. The end chunk is 12 bytes long: length, type and checksum, with no data.
    const Case cases[] = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"signature only", {png.begin(), png.begin() + 8}},
        {"cut in half", {png.begin(), png.begin() + png.size() / 2}},
        {"missing end chunk", {png.begin(), png.end() - 12}},
        {"oversized header", hugePng},
        {"truncated jpeg", [] {
             auto jpg = MakeTexture(16, 16).EncodeToJPG();
             jpg.resize(jpg.size() / 2);
             return jpg;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The texture differs from the encoded pictures in both size and format, so a load that
        // resized or overwrote it before failing would be noticed.
        Texture texture = MakeTexture(3, 2, TextureFormat::RGB24);
        const auto before = texture.GetPixels32();
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        EXPECT_EQ(texture.width(), 3);
        EXPECT_EQ(texture.height(), 2);
        EXPECT_EQ(texture.GetPixels32(), before);
    }
}

TEST(SpriteTest, CreateKeepsTextureRectAndPivot) {
    auto texture = std::make_shared<Texture>(64, 32);
    const auto sprite = Sprite::Create(texture, Rect{16, 8, 32, 24}, {0.5f, 0.25f});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), (Rect{16, 8, 32, 24}));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.25f));
    // A rect may touch the far edges: 0 + 64 equals the width and 0 + 32 equals the height, and
    // the whole texture is accepted.
    EXPECT_EQ(Sprite::Create(texture, Rect{0, 0, 64, 32}, {0, 0})->rect().size(), glm::vec2(64, 32));
}

TEST(SpriteTest, CreateRejectsNoTextureOrARectOutsideIt) {
    auto texture = std::make_shared<Texture>(64, 32);
    EXPECT_THROW(Sprite::Create(nullptr, Rect{0, 0, 1, 1}, {}), engine::ArgumentNullException);
    // Two cases start below zero, two run past the far edge (60 + 8 = 68 against 64, 30 + 8 = 38
    // against 32), and two have no area.
    const Rect outside[] = {{-1, 0, 8, 8}, {0, -1, 8, 8}, {60, 0, 8, 8}, {0, 30, 8, 8}, {0, 0, 0, 8}, {0, 0, 8, 0}};
    for (const auto& rect : outside) {
        SCOPED_TRACE(testing::Message() << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height);
        EXPECT_THROW(Sprite::Create(texture, rect, {}), engine::ArgumentException);
    }
}
