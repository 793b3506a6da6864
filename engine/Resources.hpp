#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.hpp"

namespace engine {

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
