#pragma once

#include <glm/vec4.hpp>

#include "engine/FieldCodec.hpp"

namespace engine {

/// A colour with float channels, nominally 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// Colours are written as [r, g, b, a].
template <>
struct FieldCodec<Color> {
    static nlohmann::json Write(const Color& c) { return VectorCodec<4, glm::vec4>::Write({c.r, c.g, c.b, c.a}); }
    static void Read(Color& c, const nlohmann::json& json, ReadContext* context) {
        glm::vec4 v;
        VectorCodec<4, glm::vec4>::Read(v, json, context);
        c = {v.r, v.g, v.b, v.a};
    }
};

}  // namespace engine
