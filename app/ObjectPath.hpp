#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

/// A scene object named by its names from a root, "Root/Child/Grandchild", where a step may
/// also follow a reference field of a component to the object it names: "Panel/@Timer.label"
/// (a list of references takes an index, "@Race.points[0]", "[-1]" the last). The first step
/// may instead be "@Type": the first active object carrying a component of that type.
class ObjectPath {
public:
    /// A child's name, a reference field (`type` and `field`) to follow, or (first only) the
    /// type an active object must carry (`type` alone).
    struct Step {
        std::string name;
        std::string type, field;
        std::optional<int> index;  ///< into a list of references; negative from the end
        friend bool operator==(const Step&, const Step&) = default;
    };

    /// None when the text is empty, names an empty step ("/A", "A//B", "A/"), starts with a
    /// reference, names a carried type after the start, or writes either badly.
    static std::optional<ObjectPath> Parse(std::string_view text);

    /// The first object on this path, inactive ones included: depth-first through the roots of
    /// the loaded scenes, then the persistent objects (for "@Type", through every active object
    /// in that order). Null when there is none (or no engine), or when a reference on the way is
    /// none. Throws std::invalid_argument for a type that is not a registered component, or a
    /// reference step whose field is not a registered reference (or list of them).
    engine::SceneObject* Find() const;

    const std::string& text() const { return text_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    ObjectPath(std::string text, std::vector<Step> steps) : text_(std::move(text)), steps_(std::move(steps)) {}

    std::string text_;
    std::vector<Step> steps_;
};

}  // namespace app
