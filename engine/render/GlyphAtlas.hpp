#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Rect.hpp"

namespace engine::render {

/// One rasterised glyph: where it sits in the atlas (texels, y down) and how it is placed.
struct Glyph {
    Rect texels;
    glm::vec2 bearing{0, 0};  ///< from the pen to the bitmap's left edge and top row, in pixels
    float advance = 0;        ///< pen movement to the next glyph, in pixels
};

/// A typeface (FreeType) with the glyphs drawn so far packed into one coverage texture.
/// The texture grows downwards as glyphs arrive, so texel places stay valid; a full atlas
/// starts empty at the next frame.
class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    /// Opens the face; throws std::runtime_error when the file is not a font FreeType reads.
    explicit GlyphAtlas(const std::filesystem::path& fontFile);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph of `code` at `pixelSize` (the face's missing-glyph box for a code it lacks).
    const Glyph& Get(char32_t code, int pixelSize);
    /// Distance between baselines, and from the top of a line to its baseline, in pixels.
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);

    /// Start of a frame: empties a full atlas.
    void BeginFrame();

    /// Coverage bytes, kWidth per row, height() rows.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int height() const { return static_cast<int>(pixels_.size() / kWidth); }
    /// Changes whenever the pixels do.
    std::uint64_t revision() const { return revision_; }

private:
    struct Face;
    void SetSize(int pixelSize);
    Rect Place(int width, int height);

    std::unique_ptr<Face> face_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int size_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace engine::render
