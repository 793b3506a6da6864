/*
 * Parses JSON text into a value and formats places and excerpts for messages. Parse runs
 * nlohmann's event parser over an iterator that reports its progress to a Reader; the Reader
 * forwards the events to the library's tree builder while it bounds depth, notices repeated keys
 * and keeps the first fault. Iterator and Reader share one place pointer, because most events
 * carry no position of their own. Faults leave Parse as a ContentError.
 */
#include "engine/JsonText.hpp"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "engine/FieldCodec.hpp"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kStrayNul = "syntax error - NUL byte outside a string";

// Walks the text for the parser and keeps the reader's place current, so that every event
// knows where in the text it happens.
class TrackedChar {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChar() = default;
    // Copies made by the parser share `place`, so whichever copy advances moves the Reader's
    // place. It then points one past the byte last read.
    TrackedChar(const char* at, const char** place) : at_(at), place_(place) {}
    reference operator*() const { return *at_; }
    TrackedChar& operator++() {
        *place_ = ++at_;
        return *this;
    }
    TrackedChar operator++(int) {
        TrackedChar before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedChar& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    const char** place_ = nullptr;
};

// nlohmann's own tree builder, with the depth bound, repeated keys and the place of faults.
class Reader {
public:
    // `false` keeps the tree builder from throwing, so faults are reported through the Reader. The
    // sink is held by reference and must outlive it.
    Reader(json& result, std::string_view text, const JsonText::WarningSink& onWarning)
        : dom_(result, false), text_(text), place_(text.data()), onWarning_(onWarning) {}

    const char** place() { return &place_; }
    const std::string& error() const { return error_; }

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) { return dom_.number_float(value, text); }
    bool string(json::string_t& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) {
        // One key set per open object: the same key in a nested object is no repeat.
        keys_.emplace_back();
        return Enter() && dom_.start_object(size);
    }
    // For {"a":1,"a":2} the second insert fails, one warning goes out, and the tree builder
    // overwrites the first value with 2.
    bool key(json::string_t& key) {
        if (!keys_.back().insert(key).second && onWarning_)
            onWarning_(Here() + ": repeated key " + JsonText::Quoted(key) + "; the last one is used");
        return dom_.key(key);
    }
    bool end_object() {
        keys_.pop_back();
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    // `position` counts the bytes read, so the byte at fault is at `position - 1`, both in the NUL
    // test here and in Fail.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // The parser's message ends with the raw bytes it last read: keep only its reason.
        if (e.id == 406) return Fail(position, "number out of range: " + JsonText::Quoted(token));
        // The lexer takes a NUL for the end of input; outside a string it is a stray byte.
        if (position > 0 && position <= text_.size() && text_[position - 1] == '\0' && !token.starts_with('"'))
            return Fail(position, kStrayNul);
        std::string reason = e.what();
        if (const auto column = reason.find(", column "); column != std::string::npos)
            reason = reason.substr(reason.find(": ", column) + 2);
        else if (const auto bracket = reason.find("] "); bracket != std::string::npos)
            reason = reason.substr(bracket + 2);
        return Fail(position, reason.substr(0, reason.find("; last read")));
    }

private:
    bool Enter() {
        // Objects and arrays share the count: the 128th open level passes, the 129th fails. Both
        // end events must lower it again.
        if (++depth_ <= JsonText::kMaxDepth) return true;
        return Fail(static_cast<std::size_t>(place_ - text_.data()),
                    "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels");
    }
    std::string Here() const { return JsonText::Place(text_, static_cast<std::size_t>(place_ - text_.data())); }
    // Returning false stops the parser. The first reason is kept, and offset 0 is tested because
    // subtracting from it would wrap around.
    bool Fail(std::size_t offset, const std::string& reason) {
        if (error_.empty()) error_ = JsonText::Place(text_, offset == 0 ? 0 : offset - 1) + ": " + reason;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::string_view text_;
    const char* place_;
    const JsonText::WarningSink& onWarning_;
    std::vector<std::set<std::string, std::less<>>> keys_;
    int depth_ = 0;
    std::string error_;
};

// Cuts valid UTF-8 to at most `limit` bytes without splitting a character.
std::string Shorten(std::string text) {
    if (text.size() <= JsonText::kQuoteLength) return text;
    // text[end] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's lead byte: an "é" in bytes 59 and 60 goes entirely, leaving 59 bytes
    // before the dots.
    std::size_t end = JsonText::kQuoteLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

}  // namespace

json JsonText::Parse(std::string_view text, const WarningSink& onWarning) {
    json result;
    Reader reader(result, text, onWarning);
    const char* end = text.data() + text.size();
    if (!json::sax_parse(TrackedChar(text.data(), reader.place()), TrackedChar(end, reader.place()), &reader) ||
        !reader.error().empty())
        throw ContentError(reader.error().empty() ? Place(text, text.size()) + ": not JSON" : reader.error());
    // The parser stops at a NUL as at the end: anything from there on was never read.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw ContentError(Place(text, nul) + ": " + kStrayNul);
    return result;
}

// Columns count bytes, not characters, and an offset past the end gives the place of the end.
// Offset 3 in a text of "{", a newline, a space and a quote gives "2:2", the quote.
std::string JsonText::Place(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The replace handler swaps invalid UTF-8 for a replacement character where dump would otherwise
// throw, which also gives Shorten the valid text it relies on.
std::string JsonText::Excerpt(const json& value) {
    return Shorten(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Only the first 240 bytes are escaped, which bounds the work on a huge text. A character split by
// that cut is handled by Excerpt's replacement. A shortened quote ends in dots, without its
// closing quote mark.
std::string JsonText::Quoted(std::string_view text) {
    // A prefix a little longer than the quote keeps the cut after escaping meaningful.
    return Excerpt(json(std::string(text.substr(0, 4 * kQuoteLength))));
}

std::string JsonText::Name(std::string_view key) {
    // The ranges are spelled out so that the locale has no say. "speed_2" stays bare, while "max
    // speed" and the empty key are quoted.
    const bool plain = !key.empty() && key.size() <= kQuoteLength && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain ? std::string(key) : Quoted(key);
}

}  // namespace engine
