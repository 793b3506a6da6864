/*
 * Parses a damage record from JSON text, turning any standard exception into an empty result so
 * that callers need no try block.
 */
#include "gameplay/garage/VehileSavedData.hpp"

#include <exception>

#include "engine/JsonUtility.hpp"

namespace Gameplay {

std::optional<VehileSavedData> VehileSavedData::Parse(const std::string& text) {
    try {
        return engine::JsonUtility::FromJson<VehileSavedData>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Gameplay
