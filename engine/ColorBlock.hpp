#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.hpp"
#include "engine/EngineFwd.hpp"

namespace engine {

/// A control's colour set: the tints its target graphic takes in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

/// Written as {"normalColor": [r, g, b, a], "disabledColor": [r, g, b, a]}; a colour left out
/// keeps its default.
template <>
struct FieldCodec<ColorBlock> {
    static nlohmann::json Write(const ColorBlock& colors);
    static void Read(ColorBlock& colors, const nlohmann::json& json, ReadContext* context);
};

}  // namespace engine
