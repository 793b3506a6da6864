#pragma once

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

/// Field codec of a record nested in another record: it travels as its own registered fields.
/// A record type opts in with `struct engine::FieldCodec<R> : engine::RecordCodec<R> {};`.
template <typename T>
struct RecordCodec {
    static nlohmann::json Write(const T& value) { return TypeRegistry::Of<T>().WriteFields(&value); }
    static void Read(T& value, const nlohmann::json& json, ReadContext* context) {
        T read;
        TypeRegistry::Of<T>().ReadFields(&read, json, context);
        value = std::move(read);
    }
};

}  // namespace engine
