#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/EngineFwd.hpp"

namespace engine {

/// A colour with float channels, nominally 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// Colours are written as [r, g, b, a].
template <>
struct FieldCodec<Color> {
    static nlohmann::json Write(const Color& c);
    static void Read(Color& c, const nlohmann::json& json, ReadContext* context);
};

}  // namespace engine
