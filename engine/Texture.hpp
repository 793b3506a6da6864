#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumTable.hpp"

namespace engine {

/// How texels are stored: RGBA32 is 4 bytes r,g,b,a; RGB24 is 3 bytes r,g,b; Alpha8 is 1 byte a.
ENGINE_ENUM(TextureFormat, std::uint8_t, RGBA32 = 0, RGB24 = 1, Alpha8 = 2)

/// How a texture is sampled between texels.
ENGINE_ENUM(FilterMode, std::uint8_t, Point = 0, Bilinear = 1, Trilinear = 2)

/// One texel with 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

/// Bytes one texel takes in `format`.
int BytesPerPixel(TextureFormat format);

/// A picture held in memory.
///
/// Orientation: row 0 is the top row, as in PNG and JPEG files. Texel (x, y) is at index
/// `y * width() + x` of GetPixels32() and at byte `(y * width() + x) * BytesPerPixel` of data(),
/// both for pictures loaded by LoadImage and for what EncodeToPNG / EncodeToJPG write.
///
/// Reading a format without some channels fills them in: RGB24 reads with alpha 255, Alpha8
/// reads as white with its alpha. Writing into such a format drops the missing channels.
class Texture {
public:
    /// A texture of the given size, every byte zero. Throws ArgumentException for an undeclared
    /// format, a side below 1, or more texels than fit in an int's count of RGBA32 bytes.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    /// Levels of the mip chain down to 1x1, or 1 for a texture made without one.
    int mipmapCount() const;

    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode mode) { filterMode_ = mode; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    /// The texels of the top mip level, in the texture's format (see orientation above).
    std::span<std::uint8_t> data() { return pixels_; }
    std::span<const std::uint8_t> data() const { return pixels_; }

    /// Every texel, row by row from the top.
    std::vector<Color32> GetPixels32() const;
    /// Replaces every texel; throws ArgumentException unless there are width * height colours.
    void SetPixels32(std::span<const Color32> colors);

    /// Decodes a PNG or JPEG picture into this texture, taking its size and converting it to
    /// this texture's format. Answers false, leaving the texture unchanged, for bytes that are
    /// not a whole picture or a picture larger than the constructor accepts.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    /// The texture as a PNG file (RGB24 writes no alpha channel); empty if encoding fails.
    std::vector<std::uint8_t> EncodeToPNG() const;
    /// The texture as a JPEG file without alpha; quality is clamped to 1..100. Empty if
    /// encoding fails.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

private:
    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
