#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Duration.hpp"
#include "app/ObjectPath.hpp"

namespace app {

/// One line of a script split into words, which the parser then takes one by one. Every
/// fault is a ScriptError naming the line.
class ScriptLine {
public:
    /// The longest run a script may ask for in one command.
    static constexpr double kMaxSeconds = 24 * 60 * 60;
    static constexpr double kMaxFrames = 10'000'000;

    /// Splits `text` at blanks. "Double quotes" keep blanks (and take \" and \\), also inside
    /// a word (key="a b"); `#` outside quotes starts a comment. Throws for an unclosed quote.
    ScriptLine(int number, std::string_view text);

    int number() const { return number_; }
    /// The command as written, without its comment and surrounding blanks.
    const std::string& text() const { return text_; }
    /// No word is left.
    bool empty() const { return next_ == words_.size(); }

    /// The next word; a fault naming `what` when there is none.
    std::string Take(std::string_view what);
    /// Takes the next word when it is `word`.
    bool TakeIf(std::string_view word);
    /// "true" or "false".
    bool TakeBool(std::string_view what);
    /// "2.5s", "2.5 s", "30 frames", "1 frame".
    Duration TakeDuration(std::string_view what);
    ObjectPath TakePath();
    /// `word` read as an object path; a fault when it is not one.
    ObjectPath PathOf(const std::string& word) const;
    /// A fault when a word is left over.
    void End() const;

    /// The names of the values the words use, `${NAME}`, in order; a fault for a malformed one.
    std::vector<std::string> ValueNames() const;
    /// Puts each value in place of its `${NAME}`; a fault for a name `values` lacks.
    void Substitute(const std::map<std::string, std::string, std::less<>>& values);
    /// A value's name: a letter or '_', then letters, digits and '_'.
    static bool IsValueName(std::string_view text);
    [[noreturn]] void Fail(const std::string& message) const;

    /// A decimal number written in full ("1.5", "-2", "1e3"; no "inf" or "nan").
    static std::optional<double> Number(std::string_view text);
    /// A whole number that fits an int.
    static std::optional<int> Int(std::string_view text);
    /// `text` in double quotes, for messages.
    static std::string Quoted(std::string_view text);

private:
    int number_;
    std::string text_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace app
