#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Rect.hpp"
#include "engine/TextAnchor.hpp"

namespace engine::render {

class GlyphAtlas;

/// One glyph to draw: its screen rectangle (pixels, y up) and its atlas texels (y down).
struct GlyphQuad {
    Rect screen;
    Rect texels;
};

/// How a text is to be set.
struct TextStyle {
    int pixelSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Shrinks the size until the text fits the box.
    bool bestFit = false;
    /// Markup tags (<b>, <color=…>, …) are left out rather than shown.
    bool richText = true;
};

/// Sets UTF-8 text into `box` (screen pixels): words wrap at the box's width, lines break at
/// '\n', and the block sits in the box by the alignment. Invalid UTF-8 shows as U+FFFD.
std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, std::string_view text, const Rect& box, const TextStyle& style);

/// The code points of UTF-8 text, U+FFFD for each malformed sequence.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::render
