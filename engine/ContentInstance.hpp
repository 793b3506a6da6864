#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Writes out composed content (docs/content.md): an object description that instances a
/// template or another scene's object becomes that object's description, with the instance's
/// overrides and added parts, its ids scoped to the instance. Every problem is one error line
/// naming the file and the object path; the rest still loads.
class ContentInstance {
public:
    /// The key under which a written-out object carries the scope its references are read in.
    static constexpr std::string_view kScopeKey = "$scope";

    /// A scene document with every instance in its "objects" written out.
    static nlohmann::json ExpandScene(const nlohmann::json& document, const std::string& file);
    /// One object description (a template's root) with every instance in it written out; none
    /// when the object itself could not be written out (after its error lines).
    static std::optional<nlohmann::json> ExpandObject(const nlohmann::json& object, const std::string& file);
    /// The ids a `reference` read in `scope` ("" or "a/b/") may name, first match wins: the
    /// scope's own, then, for a plain name, each enclosing scope's.
    static std::vector<std::string> Candidates(std::string_view scope, const std::string& reference);
    /// Adds to `names` every template that `content` (a scene, a template, any part of one)
    /// instances by name.
    static void AddInstancedTemplates(const nlohmann::json& content, std::set<std::string>& names);
};

}  // namespace engine
