/*
 * Splits a script line into words once, in the constructor, and then hands them out from the front
 * through the cursor next_. The Take methods move that cursor and throw a ScriptError with the
 * line's number when a word is missing or malformed; End refuses leftovers. ValueNames and
 * Substitute look at the whole list of words, not just those still to be taken, and leave the
 * cursor alone. A word taken before Substitute is a copy that keeps its ${NAME}, so substitution
 * has to come first.
 */
#include "app/ScriptLine.hpp"

#include <charconv>
#include <cmath>

#include "app/ScriptError.hpp"

namespace app {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

ScriptLine::ScriptLine(int number, std::string_view text) : number_(number) {
    std::string word;
    bool inWord = false, quoted = false;
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
                word += text[++i];
            else if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '#') {
            // A '#' ends the line even in the middle of a word: a#b gives the word a, which is
            // stored after the loop.
            end = i;
            break;
        } else if (IsBlank(c)) {
            if (inWord) words_.push_back(std::move(word));
            // A moved-from string has unspecified content, so it is cleared before the next word
            // is built.
            word.clear();
            inWord = false;
        } else {
            // An opening quote also counts as being in a word, so "" gives one empty word rather
            // than none.
            inWord = true;
            if (c == '"')
                quoted = true;
            else
                word += c;
        }
    }
    text_ = Trim(text.substr(0, end));
    if (quoted) Fail("a quoted text is not closed");
    if (inWord) words_.push_back(std::move(word));
}

std::string ScriptLine::Take(std::string_view what) {
    if (empty()) Fail("expected " + std::string(what));
    return words_[next_++];
}

bool ScriptLine::TakeIf(std::string_view word) {
    // The cursor stays put on a mismatch, so callers can probe for an optional word and then read
    // the same word as something else.
    if (empty() || words_[next_] != word) return false;
    ++next_;
    return true;
}

bool ScriptLine::TakeBool(std::string_view what) {
    const std::string word = Take(std::string(what) + " (true or false)");
    if (word == "true") return true;
    if (word == "false") return false;
    Fail("expected true or false for " + std::string(what) + ", got " + Quoted(word));
}

Duration ScriptLine::TakeDuration(std::string_view what) {
    const std::string word = Take(std::string(what) + " (as 2.5s or 30 frames)");
    // "2.5s" is not a number as a whole, so its last letter is cut off and unit keeps its initial
    // "s". "30 frames" parses at once as 30, and the unit is then a word of its own. A bare "30"
    // at the end of the line is a fault.
    std::optional<double> amount = Number(word);
    std::string unit = "s";
    if (amount)
        unit = Take("a unit (s or frames) after " + word);
    else if (word.size() > 1 && word.back() == 's')
        amount = Number(std::string_view(word).substr(0, word.size() - 1));
    if (!amount) Fail("expected " + std::string(what) + " as 2.5s or 30 frames, got " + Quoted(word));
    if (*amount < 0) Fail("a duration cannot be negative, got " + word);
    if (unit == "s") {
        if (*amount > kMaxSeconds) Fail("a duration is at most a day of simulated time, got " + word);
        return {*amount, Duration::Unit::Seconds};
    }
    if (unit != "frames" && unit != "frame") Fail("expected s or frames after " + word + ", got " + Quoted(unit));
    // 30.0 frames passes, 30.5 frames does not.
    if (std::trunc(*amount) != *amount) Fail("a number of frames is whole, got " + word);
    if (*amount > kMaxFrames) Fail("a duration is at most ten million frames, got " + word);
    return {*amount, Duration::Unit::Frames};
}

ObjectPath ScriptLine::TakePath() { return PathOf(Take("an object path (Root/Child)")); }

ObjectPath ScriptLine::PathOf(const std::string& word) const {
    auto path = ObjectPath::Parse(word);
    if (!path) Fail("not an object path (names from a root, Root/Child): " + Quoted(word));
    return *path;
}

void ScriptLine::End() const {
    if (!empty()) Fail("unexpected " + Quoted(words_[next_]));
}

std::vector<std::string> ScriptLine::ValueNames() const {
    std::vector<std::string> names;
    for (const auto& word : words_)
        for (std::size_t at = word.find("${"); at != std::string::npos; at = word.find("${", at)) {
            // An unclosed "${" gives an empty name, which IsValueName refuses, so close + 1 below
            // is reached only with a real '}'.
            const std::size_t close = word.find('}', at);
            const std::string name = close == std::string::npos ? "" : word.substr(at + 2, close - at - 2);
            if (!IsValueName(name)) Fail("a value is written ${NAME} (letters, digits, _), got " + Quoted(word));
            names.push_back(name);
            at = close + 1;
        }
    return names;
}

void ScriptLine::Substitute(const std::map<std::string, std::string, std::less<>>& values) {
    // All names are checked before the first word changes. A fault therefore leaves the line as it
    // was, and the lookups below cannot miss.
    const auto names = ValueNames();
    for (const auto& name : names)
        if (!values.contains(name)) Fail("the value " + name + " is not set: its let failed");
    // Replaced in one pass per word, so that a value holding "${" stays as it is.
    for (auto& word : words_) {
        std::string replaced;
        std::size_t from = 0;
        for (std::size_t at = word.find("${"); at != std::string::npos; at = word.find("${", from)) {
            const std::size_t close = word.find('}', at);
            replaced += word.substr(from, at - from) + values.find(word.substr(at + 2, close - at - 2))->second;
            from = close + 1;
        }
        word = replaced + word.substr(from);
    }
}

bool ScriptLine::IsValueName(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (text.empty() || !letter(text.front())) return false;
    for (char c : text)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

void ScriptLine::Fail(const std::string& message) const { throw ScriptError(number_, message); }

std::optional<double> ScriptLine::Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared to refuse
    // "5x". It also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ScriptLine::Int(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "3.5" stops at the dot and a number too large for int sets the error, so both give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ScriptLine::Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace app
