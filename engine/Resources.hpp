#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;
class Texture;
class Transform;

/// A stored record of authored values ("Name.asset.json").
class DataAsset {
public:
    DataAsset(std::string name, nlohmann::json values) : name_(std::move(name)), values_(std::move(values)) {}
    const std::string& name() const { return name_; }
    const nlohmann::json& values() const { return values_; }

private:
    std::string name_;
    nlohmann::json values_;
};

/// A stored object hierarchy instantiated at run time ("Name.template.json").
class ObjectTemplate {
public:
    ObjectTemplate(std::string name, std::string file, nlohmann::json root)
        : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }
    /// A new instance under `parent` (or a root of the active scene) with the template's
    /// local placement.
    SceneObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    std::string file_;
    nlohmann::json root_;
};

/// Any other shipped file, as text and bytes.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

/// Built-in resources: read-only files under the content folder's "resources", loaded by
/// path without extension ("LanguageText/Textenglish") and cached.
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    /// The resource of type T at `path`, or null. T: DataAsset, ObjectTemplate, TextAsset,
    /// Texture, Sprite (a picture, whole, pivot centred), SoundClip.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path);
    /// Every resource of type T directly in `folder` (a trailing "/" or none), by name.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string folder);
    /// The path a loaded resource was loaded from, or empty.
    static std::string PathOf(const void* resource);
    /// Forgets cached resources (the files are read again on the next load).
    static void UnloadUnusedAssets();
};

}  // namespace engine
