#pragma once

#include <optional>
#include <string_view>

namespace app {

/// How a check compares a number with the one it expects: equal, or one of the orderings a
/// script writes as above, below, at-least and at-most.
class Comparison {
public:
    enum class Kind { Equal, Above, Below, AtLeast, AtMost };

    Comparison() = default;
    explicit Comparison(Kind kind) : kind_(kind) {}

    /// "above", "below", "at-least" or "at-most"; none for any other word.
    static std::optional<Comparison> Parse(std::string_view word);

    Kind kind() const { return kind_; }
    bool IsEqual() const { return kind_ == Kind::Equal; }
    /// `actual` stands in this relation to `wanted`.
    bool Holds(double actual, double wanted) const;
    /// For messages: "=", "above", "below", "at least", "at most".
    std::string_view text() const;

private:
    Kind kind_ = Kind::Equal;
};

}  // namespace app
