/*
 * Stores a picture as tightly packed texels in one of three formats and converts it to and from
 * Color32 and image files. ReadTexel and WriteTexel hold the format rules for pixel access and
 * decoding, while Encode prepares texels for the stb writers. The size rule is applied in the
 * constructor and in LoadImage, and pixels_ keeps to width times height times the bytes per pixel.
 */
#include "engine/Texture.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/Exception.hpp"

namespace engine {

namespace {

// Alpha8 pictures are handed to stb as Color32 rows.
static_assert(sizeof(Color32) == 4);

// Every size is checked as RGBA32 so that decoding, GetPixels32 and the encoders' int sizes
// cannot overflow whatever the format.
bool SizeFits(int width, int height) {
    // Widened before multiplying, so the product is not worked out in int. 23170x23170 needs
    // 2147395600 bytes and fits; 23171x23171 does not.
    return width >= 1 && height >= 1 && static_cast<long long>(width) * height * 4 <= INT_MAX;
}

// Fills in what the format lacks: RGB24 reads as opaque, Alpha8 as white.
Color32 ReadTexel(const std::uint8_t* texel, TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return {texel[0], texel[1], texel[2], 255};
        case TextureFormat::Alpha8: return {255, 255, 255, texel[0]};
        default: return {texel[0], texel[1], texel[2], texel[3]};
    }
}

// Drops what the format cannot hold: {10, 20, 30, 40} written to Alpha8 reads back as {255, 255,
// 255, 40}.
void WriteTexel(std::uint8_t* texel, TextureFormat format, Color32 c) {
    switch (format) {
        case TextureFormat::RGB24: texel[0] = c.r, texel[1] = c.g, texel[2] = c.b; break;
        case TextureFormat::Alpha8: texel[0] = c.a; break;
        default: texel[0] = c.r, texel[1] = c.g, texel[2] = c.b, texel[3] = c.a; break;
    }
}

// stb may call this several times for one picture, so it appends; context is the vector that
// Encode passes as the file.
void AppendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// Runs `write(context, components, texels)` over the texture's texels, which stb takes as
// they are for RGBA32 and RGB24; Alpha8 would read as grey, so it goes as white with alpha.
template <typename Write>
std::vector<std::uint8_t> Encode(const Texture& texture, Write write) {
    // Declared outside the branch because texels may point into it until write has returned.
    std::vector<Color32> expanded;
    const void* texels = texture.data().data();
    int components = BytesPerPixel(texture.format());
    if (texture.format() == TextureFormat::Alpha8) {
        expanded = texture.GetPixels32();
        texels = expanded.data();
        components = 4;
    }
    std::vector<std::uint8_t> file;
    // A failed write may leave part of a file behind; callers get an empty vector instead.
    if (!write(&file, components, texels)) file.clear();
    return file;
}

}  // namespace

int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return 3;
        case TextureFormat::Alpha8: return 1;
        default: return 4;
    }
}

Texture::Texture(int width, int height, TextureFormat format, bool mipChain)
    : width_(width), height_(height), format_(format), mipChain_(mipChain) {
    // Checked first, since BytesPerPixel would take an unknown format for a four-byte one.
    if (!EnumIsDeclared(format)) throw ArgumentException("unknown texture format", "format");
    if (!SizeFits(width, height))
        throw ArgumentException("texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is not positive or too large");
    // New bytes are zero, so an RGBA32 texture starts as transparent black.
    pixels_.resize(static_cast<std::size_t>(width) * height * BytesPerPixel(format));
}

int Texture::mipmapCount() const {
    // Halving the longer side down to 1 gives the count: 256x64 has bit_width(256) = 9 levels.
    // Only the full-size level is stored in pixels_.
    return mipChain_ ? std::bit_width(static_cast<unsigned>(std::max(width_, height_))) : 1;
}

std::vector<Color32> Texture::GetPixels32() const {
    const int step = BytesPerPixel(format_);
    std::vector<Color32> colors(static_cast<std::size_t>(width_) * height_);
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = ReadTexel(&pixels_[i * step], format_);
    return colors;
}

void Texture::SetPixels32(std::span<const Color32> colors) {
    // An exact match is required before anything is written, so a wrong count leaves the old
    // pixels.
    if (colors.size() != static_cast<std::size_t>(width_) * height_)
        throw ArgumentException("SetPixels32 needs " + std::to_string(width_ * height_) + " colours, got " +
                                std::to_string(colors.size()), "colors");
    const int step = BytesPerPixel(format_);
    for (std::size_t i = 0; i < colors.size(); ++i) WriteTexel(&pixels_[i * step], format_, colors[i]);
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int. This and the other failures below leave the texture as it
    // was.
    if (bytes.empty() || bytes.size() > INT_MAX) return false;
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reading the header first turns away oversized pictures before anything is allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) || !SizeFits(width, height))
        return false;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used further.
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), &stbi_image_free);
    if (!rgba || !SizeFits(width, height)) return false;

    const int step = BytesPerPixel(format_);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Converted into a separate buffer in the texture's existing format, which loading does not
    // change; an Alpha8 texture keeps only the picture's alpha.
    std::vector<std::uint8_t> pixels(count * step);
    for (std::size_t i = 0; i < count; ++i) {
        const stbi_uc* p = rgba.get() + i * 4;
        WriteTexel(&pixels[i * step], format_, {p[0], p[1], p[2], p[3]});
    }
    // Size and pixels change together once nothing more can fail, so they stay in step.
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    return Encode(*this, [this](void* file, int components, const void* texels) {
        // The last argument is the row length in bytes, with no padding between rows.
        return stbi_write_png_to_func(AppendBytes, file, width_, height_, components, texels, width_ * components);
    });
}

std::vector<std::uint8_t> Texture::EncodeToJPG(int quality) const {
    // Out-of-range values are pulled in: 0 becomes 1 and 250 becomes 100.
    quality = std::clamp(quality, 1, 100);
    return Encode(*this, [this, quality](void* file, int components, const void* texels) {
        // JPEG has no alpha and stb ignores it, so an Alpha8 texture comes out plain white.
        return stbi_write_jpg_to_func(AppendBytes, file, width_, height_, components, texels, quality);
    });
}

}  // namespace engine
