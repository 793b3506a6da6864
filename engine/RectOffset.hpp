/*
 * Holds four edge distances as a value and converts them to and from a JSON object, one float per
 * edge.
 */
#pragma once

#include "engine/FieldCodec.hpp"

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
    static nlohmann::json Write(const RectOffset& o) {
        return {{"left", FieldCodec<float>::Write(o.left)},
                {"right", FieldCodec<float>::Write(o.right)},
                {"top", FieldCodec<float>::Write(o.top)},
                {"bottom", FieldCodec<float>::Write(o.bottom)}};
    }
    static void Read(RectOffset& o, const nlohmann::json& json, ReadContext* context) {
        if (!json.is_object()) throw ContentError("expected {\"left\", \"right\", \"top\", \"bottom\"}, got " + json.dump());
        // Edges are read into a fresh value and copied to the target only at the end. An edge that
        // throws therefore leaves the target as it was, and one that is absent becomes 0 instead
        // of keeping its old value: {"left": 4} gives 4, 0, 0, 0.
        RectOffset read;
        for (auto [key, edge] : {std::pair{"left", &read.left}, {"right", &read.right}, {"top", &read.top},
                                 {"bottom", &read.bottom}})
            if (json.contains(key)) FieldCodec<float>::Read(*edge, json[key], context);
        o = read;
    }
};

}  // namespace engine
