#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/JsonText.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

/// The engine's JSON form of records: a registered record or component type written as an
/// object of its fields in registration order, and read back into an existing value (fields
/// absent from the text keep their values).
class JsonUtility {
public:
    template <typename T>
    static std::string ToJson(const T& value) {
        std::string text = "{";
        for (const FieldInfo& field : TypeRegistry::Of<T>().fields) {
            if (text.size() > 1) text += ',';
            text += nlohmann::json(field.name).dump() + ":" + field.write(&value).dump();
        }
        return text + "}";
    }

    /// Reads `text` over `value`; throws ContentError on malformed text (JsonText) or a bad field.
    template <typename T>
    static void FromJsonOverwrite(const std::string& text, T& value) {
        TypeRegistry::Of<T>().ReadFields(&value, JsonText::Parse(text), nullptr);
    }

    template <typename T>
    static T FromJson(const std::string& text) {
        T value{};
        FromJsonOverwrite(text, value);
        return value;
    }
};

}  // namespace engine
