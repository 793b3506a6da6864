/*
 * Splits a dotted path into type, field and steps, then follows the steps through a JSON value.
 * The parsing helpers each cut what they read off the front of the text, so the loop in Parse sees
 * only the rest.
 */
#include "app/FieldPath.hpp"

#include <charconv>

namespace app {
namespace {

bool IsNameChar(char c) { return c != '.' && c != '[' && c != ']'; }

// A name up to the next '.', '[' or the end; empty when there is none.
std::string_view TakeName(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    const std::string_view name = text.substr(0, end);
    text.remove_prefix(end);
    return name;
}

// Expects `text` to start with '['. The number must fill the brackets: "[]", "[2x]" and a value
// too large for int give none, and `text` is then left as it was.
std::optional<int> TakeIndex(std::string_view& text) {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    int index = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + close, index);
    if (error != std::errc() || end != text.data() + close || close == 1) return std::nullopt;
    text.remove_prefix(close + 1);
    return index;
}

template <typename Json>
Json* Descend(Json& value, const std::vector<FieldPath::Step>& steps) {
    Json* at = &value;
    for (const auto& step : steps) {
        if (const auto* member = std::get_if<std::string>(&step)) {
            // Checked first because [] on a mutable object would add a missing member.
            if (!at->is_object() || !at->contains(*member)) return nullptr;
            at = &(*at)[*member];
        } else {
            const int index = std::get<int>(step);
            if (!at->is_array()) return nullptr;
            const auto size = static_cast<long long>(at->size());
            // In a list of 3, -1 gives position 2, while -4 gives -1 and so null.
            const long long position = index < 0 ? size + index : index;
            if (position < 0 || position >= size) return nullptr;
            at = &(*at)[static_cast<std::size_t>(position)];
        }
    }
    return at;
}

}  // namespace

std::optional<FieldPath> FieldPath::Parse(std::string_view text) {
    FieldPath path;
    // Kept before the helpers shorten `text`.
    path.text_ = text;
    path.type_ = TakeName(text);
    if (path.type_.empty() || !text.starts_with('.')) return std::nullopt;
    text.remove_prefix(1);
    path.field_ = TakeName(text);
    if (path.field_.empty()) return std::nullopt;
    // "Shop.items[2].price" arrives here as "[2].price" and yields the steps 2 and "price".
    while (!text.empty()) {
        if (text.front() == '.') {
            text.remove_prefix(1);
            const std::string_view member = TakeName(text);
            if (member.empty()) return std::nullopt;
            path.steps_.emplace_back(std::string(member));
        } else if (text.front() == '[') {
            const auto index = TakeIndex(text);
            if (!index) return std::nullopt;
            path.steps_.emplace_back(*index);
        } else {
            // Reached by a stray ']' or a name right after an index, as in "a.b[2]c".
            return std::nullopt;
        }
    }
    return path;
}

const nlohmann::json* FieldPath::Find(const nlohmann::json& value) const { return Descend(value, steps_); }

nlohmann::json* FieldPath::Find(nlohmann::json& value) const { return Descend(value, steps_); }

}  // namespace app
