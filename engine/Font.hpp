#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A typeface texts are drawn with. Headless runs draw nothing, so a font is its name.
class Font {
public:
    explicit Font(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    /// One of the fonts the engine ships ("LegacyRuntime.ttf"), the same object on every
    /// call; none for any other name.
    static std::shared_ptr<Font> GetBuiltin(std::string_view name);

private:
    std::string name_;
};

}  // namespace engine
