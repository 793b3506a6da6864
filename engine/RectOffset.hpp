#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/EngineFwd.hpp"

namespace engine {

/// Distances inward from each edge of a rectangle (a layout's padding).
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

/// Written as {"left", "right", "top", "bottom"}; missing edges read as 0.
template <>
struct FieldCodec<RectOffset> {
    static nlohmann::json Write(const RectOffset& o);
    static void Read(RectOffset& o, const nlohmann::json& json, ReadContext* context);
};

}  // namespace engine
