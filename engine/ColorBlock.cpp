/*
 * Converts a control's colour set to and from JSON, one Color codec call per colour; anything but
 * a JSON object is refused with a ContentError.
 */
#include "engine/ColorBlock.hpp"

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"
#include "engine/JsonText.hpp"

namespace engine {

nlohmann::json FieldCodec<ColorBlock>::Write(const ColorBlock& colors) {
    return {{"normalColor", FieldCodec<Color>::Write(colors.normalColor)},
            {"disabledColor", FieldCodec<Color>::Write(colors.disabledColor)}};
}

void FieldCodec<ColorBlock>::Read(ColorBlock& colors, const nlohmann::json& json, ReadContext* context) {
    if (!json.is_object())
        throw ContentError("expected a colour set {\"normalColor\", \"disabledColor\"}, got " +
                           JsonText::Excerpt(json));
    // Starts from the defaults, not from the old `colors`, and is copied over last, so a throw
    // leaves `colors` unchanged.
    ColorBlock read;
    if (json.contains("normalColor")) FieldCodec<Color>::Read(read.normalColor, json["normalColor"], context);
    if (json.contains("disabledColor")) FieldCodec<Color>::Read(read.disabledColor, json["disabledColor"], context);
    colors = read;
}

}  // namespace engine
