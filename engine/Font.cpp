/*
 * Hands out one shared font, created on the first call and matched by exact name.
 */
#include "engine/Font.hpp"

namespace engine {

std::shared_ptr<Font> Font::GetBuiltin(std::string_view name) {
    static const auto legacyRuntime = std::make_shared<Font>("LegacyRuntime.ttf");
    return name == legacyRuntime->name() ? legacyRuntime : nullptr;
}

}  // namespace engine
