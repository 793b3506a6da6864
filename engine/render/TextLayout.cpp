/*
 * Turns UTF-8 text into glyph quads placed inside a box. LayoutText drops the markup, decodes to
 * code points, settles the size, wraps into lines and walks a pen along each of them. Widths come
 * from GlyphAtlas::Get, so measuring also rasterises, and the sizes BestFitSize tries leave their
 * glyphs in the atlas. Box coordinates run upwards: the first line hangs from the top and later
 * ones have smaller y.
 */
#include "engine/render/TextLayout.hpp"

#include <cmath>
#include <regex>

#include "engine/render/GlyphAtlas.hpp"

namespace engine::render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string StripMarkup(std::string_view text) {
    // Tags are removed, not applied: "<b>Hi</b>" becomes "Hi", while an unlisted tag such as
    // "<br>" stays as text.
    static const std::regex tags(R"(</?(b|i|color|size|material)(=[^>]*)?>)");
    return std::regex_replace(std::string(text), tags, "");
}

float Width(GlyphAtlas& atlas, std::u32string_view line, int size) {
    float width = 0;
    for (char32_t c : line) width += atlas.Get(c, size).advance;
    return width;
}

// Breaks at '\n' and wraps between words; a word wider than the box gets a line of its own.
std::vector<std::u32string> WrapLines(GlyphAtlas& atlas, const std::u32string& text, float width, int size) {
    // There is at least one line from the start, so lines.back() is valid throughout.
    std::vector<std::u32string> lines(1);
    std::u32string word;
    auto flushWord = [&] {
        std::u32string& line = lines.back();
        // An empty line takes any word, however wide, which is what keeps an overlong word from
        // wrapping forever.
        if (!line.empty() && Width(atlas, line + word, size) > width) {
            while (!line.empty() && line.back() == U' ') line.pop_back();
            // May move the lines and leave `line` dangling, so the code below asks for
            // lines.back() again.
            lines.emplace_back();
            while (!word.empty() && word.front() == U' ') word.erase(0, 1);
        }
        lines.back() += word;
        word.clear();
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushWord();
            lines.emplace_back();
        } else if (c == U' ') {
            flushWord();
            // A space opens the next word, so its width counts only if that word stays on the
            // line; at a wrap it is trimmed from both sides.
            word.assign(1, U' ');
        } else {
            word += c;
        }
    }
    // The last word has no space or line break after it to flush it.
    flushWord();
    return lines;
}

bool Fits(GlyphAtlas& atlas, const std::vector<std::u32string>& lines, const Rect& box, int size) {
    if (atlas.LineHeight(size) * static_cast<float>(lines.size()) > box.height) return false;
    // WrapLines may leave a word wider than the box, so the width is checked here too.
    for (const auto& line : lines)
        if (Width(atlas, line, size) > box.width) return false;
    return true;
}

// The largest size up to the style's at which the wrapped text fits (1 when none does).
int BestFitSize(GlyphAtlas& atlas, const std::u32string& text, const Rect& box, int largest) {
    int lo = 1, hi = largest;
    while (lo < hi) {
        // Rounded up so that the search ends: with lo 4 and hi 5, rounding down would try 4 again
        // and again. It takes for granted that sizes below a fitting one fit too.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(atlas, WrapLines(atlas, text, box.width, mid), box, mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// Relies on the anchors being numbered row by row, three to a row: 5 is row 1, column 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    // The smallest code point that needs 0, 1, 2 or 3 extra bytes; anything less is an overlong
    // form.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks one that cannot start a
        // character.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        bool valid = extra >= 0 && i + extra < text.size();
        // Keeps the lead's payload bits, and each later byte adds six: E2 82 AC goes 0x2, 0x82,
        // 0x20AC.
        char32_t code = valid ? lead & (0x7F >> extra) : 0;
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are malformed too.
        valid = valid && code >= kLeast[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        out += valid ? code : kReplacement;
        // A malformed sequence moves on by one byte only, so a good character right after it is
        // still read.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, std::string_view text, const Rect& box, const TextStyle& style) {
    const std::u32string codes = DecodeUtf8(style.richText ? StripMarkup(text) : std::string(text));
    if (codes.empty() || style.pixelSize < 1) return {};
    const int size = style.bestFit ? BestFitSize(atlas, codes, box, style.pixelSize) : style.pixelSize;
    const auto lines = WrapLines(atlas, codes, box.width, size);
    const float lineHeight = atlas.LineHeight(size), block = lineHeight * static_cast<float>(lines.size());
    const int row = Row(style.alignment), column = Column(style.alignment);
    // The top edge of the block of lines: in a box from 0 to 100 with a block 40 high it is 100,
    // 70 or 40 for rows 0, 1 and 2.
    const float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + block / 2 : box.yMin() + block;
    std::vector<GlyphQuad> quads;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = Width(atlas, lines[i], size);
        float pen = column == 0 ? box.xMin() : column == 1 ? box.center().x - width / 2 : box.xMax() - width;
        // Starting on whole pixels, here and for the baseline, keeps the bitmaps from being
        // smeared between pixels.
        pen = std::round(pen);
        const float baseline = std::round(top - atlas.Ascender(size) - lineHeight * static_cast<float>(i));
        for (char32_t c : lines[i]) {
            const Glyph& glyph = atlas.Get(c, size);
            // bearing.y reaches up to the bitmap's top row, so the quad's lower edge is that less
            // its height. Glyphs without texels only move the pen.
            if (glyph.texels.width > 0)
                quads.push_back({{pen + glyph.bearing.x, baseline + glyph.bearing.y - glyph.texels.height,
                                  glyph.texels.width, glyph.texels.height},
                                 glyph.texels});
            pen += glyph.advance;
        }
    }
    return quads;
}

}  // namespace engine::render
