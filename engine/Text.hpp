#pragma once

#include <memory>
#include <string>

#include "engine/Font.hpp"
#include "engine/Graphic.hpp"
#include "engine/TextAnchor.hpp"

namespace engine {

/// A line or block of text drawn in its object's UI rectangle.
class Text final : public Graphic {
public:
    Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    /// What is shown.
    std::string text;
    /// None draws with the engine's default face.
    std::shared_ptr<Font> font;
    int fontSize = 14;
    /// Where the text sits in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// The size shrinks or grows so the text fits its rectangle.
    bool resizeTextForBestFit = false;
    /// Markup such as <b> is read as formatting rather than shown.
    bool supportRichText = true;
};

}  // namespace engine
