/*
 * Pulls an application's name, developer, picture, description and version out of the Android
 * store's HTML by searching for fixed markers. Decoded first drops the front of a long page, then
 * Parse finds the icon and runs the field readers in a row. They share one position: a reader
 * starts where the last successful one stopped and returns the position it was given when it finds
 * nothing. The order of the readers therefore has to follow the order of the page.
 */
#include "store/AndroidStorePage.hpp"

#include <optional>
#include <string>

#include "foundation/utils/Utils.hpp"

namespace ZUV {
namespace {

// A value found in the page and where the search goes on.
struct StorePageValue {
    // A view into the page, valid only as long as the page's own text; it has to be copied before
    // it is stored.
    std::string_view text;
    // Index of the stop character itself, not of the one after it.
    std::size_t end = 0;
};

// The text after `marker` (searched from `from`) up to the first of `stops`.
std::optional<StorePageValue> StorePageValueAfter(std::string_view page, std::size_t from, std::string_view marker,
                                    std::string_view stops) {
    const std::size_t hit = page.find(marker, from);
    if (hit == std::string_view::npos) return std::nullopt;
    const std::size_t start = hit + marker.size();
    const std::size_t end = page.find_first_of(stops, start);
    if (end == std::string_view::npos) return std::nullopt;
    return StorePageValue{page.substr(start, end - start), end};
}

// Characters of UTF-8 text: a lead byte with the continuation bytes after it.
std::size_t Utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter such as
    // 0xC3 0xA9 adds one.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string FirstUtf8Characters(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        // The loop stops at the lead byte of the first character beyond count, which keeps a
        // multi-byte character from being split. seen advances on lead bytes alone, because the
        // first test short-circuits.
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return std::string(text.substr(0, bytes));
}

// The icon: the first of the page's pictures in the store's 240-pixel size. None when the
// pictures run out first; a picture at the very start ends the walk where it began.
std::optional<std::size_t> FindStoreIcon(std::string_view page, ApplicationInfo& info) {
    constexpr std::string_view kMarker = "<img src=\"";
    for (std::size_t from = 0;;) {
        const std::size_t hit = page.find(kMarker, from);
        if (hit == 0) return 0;
        const auto icon = StorePageValueAfter(page, from, kMarker, "\"");
        if (!icon) return std::nullopt;
        info.artworkUrl100 = std::string(icon->text);
        if (icon->text.find("=w240") != std::string_view::npos) return icon->end;
        // Going on from the closing quote moves the search forward on every round, so the loop
        // comes to an end.
        from = icon->end;
    }
}

std::size_t ReadStoreName(std::string_view page, std::size_t from, ApplicationInfo& info) {
    constexpr std::string_view kMarker = "itemprop=\"name\">";
    const std::size_t hit = page.find(kMarker, from);
    if (hit == std::string_view::npos) return from;
    // The search begins behind the marker's own ">", so it takes the text of the tag nested
    // inside: for itemprop="name"><span>Chess</span> it yields Chess.
    const auto name = StorePageValueAfter(page, hit + kMarker.size(), ">", "<");
    if (!name) return from;
    info.trackName = Utils::UnencodeHtml(name->text);
    return name->end;
}

std::size_t ReadStoreDeveloper(std::string_view page, std::size_t from, ApplicationInfo& info) {
    // The marker stops at "dev", so links of the form dev?id= and developer?id= both match; the
    // rest of the link up to the quote becomes part of the id.
    const auto id = StorePageValueAfter(page, from, "href=\"/store/apps/dev", "\"");
    if (!id) return from;
    info.artistId = std::string(ApplicationInfo::androidAccountIdPrefix) + std::string(id->text);
    return id->end;
}

std::size_t ReadStoreScreenshot(std::string_view page, std::size_t from, ApplicationInfo& info) {
    constexpr std::string_view kMarker = "data-screenshot-item-index=";
    const std::size_t hit = page.find(kMarker, from);
    if (hit == std::string_view::npos) return from;
    // Either a space or a quote ends the address, since a srcset entry may put a size or density
    // after a space.
    const auto shot = StorePageValueAfter(page, hit + kMarker.size(), "srcset=\"", " \"");
    if (!shot) return from;
    info.set_imageURL(std::string(shot->text));
    return shot->end;
}

std::size_t ReadStoreDescription(std::string_view page, std::size_t from, ApplicationInfo& info) {
    constexpr std::string_view kMarker = "<meta itemprop=\"description\" ";
    constexpr std::string_view kContent = "content=\"";
    const std::size_t hit = page.find(kMarker, from);
    if (hit == std::string_view::npos) return from;
    const std::size_t content = page.find(kContent, hit + kMarker.size());
    if (content == std::string_view::npos) return from;
    const std::size_t start = content + kContent.size();
    const std::size_t end = page.find("\">", start);
    if (end == std::string_view::npos) return from;
    const std::string_view text = page.substr(start, end - start);
    // Lengths are counted in characters, not bytes. A text of 100 characters is kept whole, while
    // one of 101 becomes 95 plus three dots, 98 in all.
    info.description = Utf8CharacterCount(text) > AndroidStorePage::kMaxDescription
                           ? FirstUtf8Characters(text, AndroidStorePage::kShortDescription) + "..."
                           : std::string(text);
    return end;
}

// From the character before the version's first "." up to the next tag.
std::size_t ReadStoreVersion(std::string_view page, std::size_t from, ApplicationInfo& info) {
    constexpr std::string_view kMarker = ">Current Version<";
    const std::size_t hit = page.find(kMarker, from);
    if (hit == std::string_view::npos) return from;
    const std::size_t dot = page.find('.', hit + kMarker.size());
    if (dot == std::string_view::npos) return from;
    const std::size_t end = page.find('<', dot);
    if (end == std::string_view::npos) return from;
    // The dot was searched for behind the marker, so dot is at least 1 and the subtraction cannot
    // wrap. For ">1.4.2<" this yields 1.4.2.
    info.version = std::string(page.substr(dot - 1, end - (dot - 1)));
    return end;
}

}  // namespace

// A page of exactly 400000 bytes is still read whole; one byte more and only the last 50001 are
// kept.
std::string_view AndroidStorePage::Decoded(std::string_view page) {
    return page.size() > kLongPageBytes ? page.substr(kSkippedBytes) : page;
}

bool AndroidStorePage::Parse(std::string_view text, ApplicationInfo& info) {
    const auto icon = FindStoreIcon(text, info);
    if (!icon) return false;
    std::size_t at = *icon;
    // A missing field does not end the run: the next reader searches from the same place. Once the
    // icon is found, Parse reports success whatever these readers find.
    for (auto read : {&ReadStoreName, &ReadStoreDeveloper, &ReadStoreScreenshot, &ReadStoreDescription, &ReadStoreVersion})
        at = read(text, at, info);
    return true;
}

}  // namespace ZUV
