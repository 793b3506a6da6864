/*
 * Turns a script's ordering word into a relation, tests two numbers with it and words it for
 * messages.
 */
#include "app/Comparison.hpp"

namespace app {

// No word gives Equal: that is what a default-constructed Comparison holds.
std::optional<Comparison> Comparison::Parse(std::string_view word) {
    if (word == "above") return Comparison(Kind::Above);
    if (word == "below") return Comparison(Kind::Below);
    if (word == "at-least") return Comparison(Kind::AtLeast);
    if (word == "at-most") return Comparison(Kind::AtMost);
    return std::nullopt;
}

// Doubles are compared exactly, with no tolerance, so 0.1 + 0.2 does not equal 0.3; a NaN on
// either side fails each relation.
bool Comparison::Holds(double actual, double wanted) const {
    switch (kind_) {
        case Kind::Equal: return actual == wanted;
        case Kind::Above: return actual > wanted;
        case Kind::Below: return actual < wanted;
        case Kind::AtLeast: return actual >= wanted;
        case Kind::AtMost: return actual <= wanted;
    }
    return false;
}

std::string_view Comparison::text() const {
    switch (kind_) {
        case Kind::Equal: return "=";
        case Kind::Above: return "above";
        case Kind::Below: return "below";
        case Kind::AtLeast: return "at least";
        case Kind::AtMost: return "at most";
    }
    return "=";
}

}  // namespace app
