#pragma once

#include <iosfwd>

namespace engine {
class SceneObject;
}

namespace app {

/// The object tree as indented text, for a tester to read: each object with its active state,
/// each component with its registered fields (long values cut short).
class ObjectDump {
public:
    /// Every loaded scene, then the persistent objects.
    static void WriteAll(std::ostream& out);
    /// One object and everything under it, indented `depth` steps.
    static void Write(std::ostream& out, const engine::SceneObject& object, int depth = 0);
};

}  // namespace app
