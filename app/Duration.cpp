#include "app/Duration.hpp"

#include <charconv>
#include <cmath>

namespace app {

std::int64_t Duration::Frames(double fps) const {
    if (unit == Unit::Frames) return static_cast<std::int64_t>(amount);
    // The small allowance keeps 0.5 s at 60 fps at 30 frames despite rounding in the product.
    return static_cast<std::int64_t>(std::ceil(amount * fps - 1e-6));
}

std::string Duration::ToString() const {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, amount).ptr;
    return std::string(text, end) + (unit == Unit::Seconds ? "s" : " frames");
}

}  // namespace app
