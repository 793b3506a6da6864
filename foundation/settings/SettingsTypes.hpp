#pragma once

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"
#include "engine/TypeRegistry.hpp"

namespace ZUV {

/// Registers the settings records (ZUVSettingsData, PathInfo, AudioGroupSettings,
/// EditorZUVSettingsData) and the components ObsoletedTemplateComponent and DestroyWithDelay.
void RegisterSettingsTypes();

/// Field codec of a record nested in another record: it travels as its own registered fields.
template <typename T>
struct RecordCodec {
    static nlohmann::json Write(const T& value) { return engine::TypeRegistry::Of<T>().WriteFields(&value); }
    static void Read(T& value, const nlohmann::json& json, engine::ReadContext* context) {
        T read;
        engine::TypeRegistry::Of<T>().ReadFields(&read, json, context);
        value = std::move(read);
    }
};

}  // namespace ZUV
