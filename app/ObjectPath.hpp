#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

/// A scene object named by its names from a root: "Root/Child/Grandchild".
class ObjectPath {
public:
    /// None when the text is empty or names an empty step ("/A", "A//B", "A/").
    static std::optional<ObjectPath> Parse(std::string_view text);

    /// The first object on this path, inactive ones included: depth-first through the roots of
    /// the loaded scenes, then the persistent objects. Null when there is none (or no engine).
    engine::SceneObject* Find() const;

    const std::string& text() const { return text_; }
    const std::vector<std::string>& names() const { return names_; }

private:
    ObjectPath(std::string text, std::vector<std::string> names) : text_(std::move(text)), names_(std::move(names)) {}

    std::string text_;
    std::vector<std::string> names_;
};

}  // namespace app
