/*
 * Rasterises glyphs with FreeType on first request and packs their coverage bytes into one bitmap
 * of fixed width. Get looks a glyph up by code and pixel size; on a miss it renders it, asks Place
 * for room and copies the rows in. When Place runs out of room it only marks the atlas full, and
 * the next BeginFrame empties it, so places handed out during a frame stay good. The FreeType face
 * holds one current size, so whatever reads from it goes through SetSize first.
 */
#include "engine/render/GlyphAtlas.hpp"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine::render {

struct GlyphAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes before the library that owns it. The null checks matter when the constructor
    // throws halfway, since face_ is already built and is destroyed then.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(face_->library, fontFile.c_str(), 0, &face_->face) != 0)
        throw std::runtime_error("not a font FreeType reads: " + fontFile.string());
    pixels_.assign(static_cast<std::size_t>(kWidth) * 256, 0);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::SetSize(int pixelSize) {
    // size_ starts at 0, so the first real size is passed on to FreeType.
    if (pixelSize == size_) return;
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
    size_ = pixelSize;
}

float GlyphAtlas::LineHeight(int pixelSize) {
    SetSize(pixelSize);
    // FreeType measures in 64ths of a pixel: 1216 is 19 pixels.
    return static_cast<float>(face_->face->size->metrics.height) / 64;
}

float GlyphAtlas::Ascender(int pixelSize) {
    SetSize(pixelSize);
    return static_cast<float>(face_->face->size->metrics.ascender) / 64;
}

void GlyphAtlas::BeginFrame() {
    if (!full_) return;
    // This also forgets glyphs stored without texels for lack of room, so they get another try.
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
    ++revision_;
}

// Shelf packing: glyphs fill a row left to right, then a new row starts below the tallest.
Rect GlyphAtlas::Place(int width, int height) {
    // The extra 1 leaves an empty texel between neighbours. Such a glyph does not mark the atlas
    // full, as emptying it would not help.
    if (width + 1 > kWidth || height + 1 > kMaxHeight) return {};  // larger than any screen's text
    if (shelfX_ + width + 1 > kWidth) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = shelfHeight_ = 0;
    }
    const int bottom = shelfY_ + height + 1;
    if (bottom > kMaxHeight) {
        full_ = true;
        return {};
    }
    if (bottom > this->height()) {
        // Grows by doubling: from 256 rows, a bottom at 300 gives 512. With the width fixed, new
        // rows join at the end and earlier texels do not move.
        const int rows = std::min(kMaxHeight, std::max(bottom, this->height() * 2));
        pixels_.resize(static_cast<std::size_t>(kWidth) * rows, 0);
    }
    const Rect place{static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(width),
                     static_cast<float>(height)};
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return place;
}

// The reference survives later calls, because std::map does not move its entries, but not a
// BeginFrame that empties the atlas.
const Glyph& GlyphAtlas::Get(char32_t code, int pixelSize) {
    const auto key = std::make_pair(code, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    SetSize(pixelSize);
    Glyph glyph;
    // A glyph that fails to load is stored blank with no advance, so it is not tried again on each
    // call.
    if (FT_Load_Char(face_->face, code, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face_->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = static_cast<float>(slot->advance.x) / 64;
        glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        if (w > 0 && h > 0) glyph.texels = Place(w, h);
        // Spaces, and glyphs that found no room, have no texels but keep their advance, so the
        // text's spacing holds.
        if (glyph.texels.width > 0) {
            const int x0 = static_cast<int>(glyph.texels.x), y0 = static_cast<int>(glyph.texels.y);
            for (int y = 0; y < h; ++y)
                std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, w,
                            pixels_.begin() + static_cast<std::ptrdiff_t>(y0 + y) * kWidth + x0);
            ++revision_;
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine::render
