#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class SceneObject;
class Transform;

/// Reads content files (docs/content.md): scenes and object templates. Every problem is
/// one error line naming the file and the place in it; the rest of the file still loads.
class ContentReader {
public:
    /// The parsed file, or none after an error line ("file:line:column: message").
    static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file,
                                                   const std::string& displayName);
    /// `text` parsed as ParseFile parses a file's (JsonText's limits), or none after an error line.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& displayName);
    /// Builds the "objects" of a scene document as roots of the scene `sceneHandle`.
    static void BuildScene(const nlohmann::json& document, const std::string& file, int sceneHandle);
    /// Builds one object description (a template's "root") under `parent`, or as a root of
    /// the active scene; null when the description is not an object.
    static SceneObject* BuildObject(const nlohmann::json& object, const std::string& file,
                                    const std::string& place, Transform* parent);
};

}  // namespace engine
