/*
 * Converts RectOffset to and from a JSON object with one entry per edge, leaving the numbers to
 * the float codec.
 */
#include "engine/RectOffset.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"
#include "engine/JsonText.hpp"

namespace engine {

nlohmann::json FieldCodec<RectOffset>::Write(const RectOffset& o) {
    return {{"left", FieldCodec<float>::Write(o.left)},
            {"right", FieldCodec<float>::Write(o.right)},
            {"top", FieldCodec<float>::Write(o.top)},
            {"bottom", FieldCodec<float>::Write(o.bottom)}};
}

void FieldCodec<RectOffset>::Read(RectOffset& o, const nlohmann::json& json, ReadContext* context) {
    if (!json.is_object())
        throw ContentError("expected {\"left\", \"right\", \"top\", \"bottom\"}, got " + JsonText::Excerpt(json));
    // Reading into a fresh value means {"left": 4} over an old right of 2 yields right 0, and o
    // stays unchanged if an edge's read throws.
    RectOffset read;
    for (auto [key, edge] :
         {std::pair{"left", &read.left}, {"right", &read.right}, {"top", &read.top}, {"bottom", &read.bottom}})
        if (json.contains(key)) FieldCodec<float>::Read(*edge, json[key], context);
    o = read;
}

}  // namespace engine
