#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class SceneObject;
class Transform;

/// Reads content files (docs/content.md): scenes and object templates, their instances written
/// out first (ContentInstance). Every problem is one error line naming the file and the place
/// in it, "Path/To/Object: Type.field"; the rest of the file still loads, unless an id is given
/// twice: then nothing of it is built.
class ContentReader {
public:
    /// The parsed file, or none after an error line ("file:line:column: message").
    static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file, const std::string& displayName);
    /// The parsed file `name` (a path relative to the content folder `folder`, and its name in
    /// messages) as ParseFile parses it; none after an error line, also when it leads out of
    /// `folder` (a "..", a symbolic link).
    static std::optional<nlohmann::json> ParseContentFile(const std::filesystem::path& folder, const std::string& name);
    /// `text` parsed as ParseFile parses a file's (JsonText's limits), or none after an error line.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& displayName);
    /// Builds the "objects" of a scene document as roots of the scene `sceneHandle`.
    static void BuildScene(const nlohmann::json& document, const std::string& file, int sceneHandle);
    /// Builds one object description (a template's "root") under `parent`, or as a root of
    /// the active scene; null when the description is not an object, its instance cannot be
    /// written out, or nothing is built.
    static SceneObject* BuildObject(const nlohmann::json& object, const std::string& file, Transform* parent);
    /// Reads a scene document as BuildScene does, with no hook run, and releases what it
    /// built: what is wrong with it is in the error lines.
    static void CheckScene(const nlohmann::json& document, const std::string& file);
    /// Reads one object description as BuildObject does, with no hook run, and releases it.
    static void CheckObject(const nlohmann::json& object, const std::string& file);

private:
    static std::vector<SceneObject*> Build(std::span<const nlohmann::json> objects, const std::string& file,
                                           int sceneHandle, Transform* parent);
    static void Check(std::span<const nlohmann::json> objects, const std::string& file);
};

}  // namespace engine
