/*
 * Finds files under a root folder by extensionless path, turns them into typed objects and keeps
 * them for later calls. Load looks in the cache first, then checks the path, then calls the Read
 * specialization for the type, which gets its file through FindFile or, for a sprite, builds on
 * the loaded texture. LoadAll gathers base names in one folder and passes each through Load, so
 * both share the same cache entries. The root and both maps live in one Cache obtained from
 * Context, and SetRoot empties the maps whenever it sets the root.
 */
#include "engine/Resources.hpp"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/Context.hpp"
#include "engine/ContentPath.hpp"
#include "engine/ContentReader.hpp"
#include "engine/DataAsset.hpp"
#include "engine/Log.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/SoundClip.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextAsset.hpp"
#include "engine/Texture.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Cache {
    fs::path root;
    // The type is part of the key because one path can be loaded as several types, such as a
    // Texture and the Sprite made from it.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
    // Keyed by object address, which stays unique only while `loaded` holds the object, so the two
    // maps are filled and cleared together.
    std::map<const void*, std::string> paths;
};

Cache& CurrentResources() {
    return Context::Of<Cache>();
}

// Resource paths never leave the resources folder: no "..", no symbolic link leading out.
bool SafePath(const std::string& path) { return ContentPath::Within(CurrentResources().root, path).has_value(); }

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first file in the folder of `path` whose name is the last segment plus one of `suffixes`
// (any extension when `suffixes` is empty).
std::optional<fs::path> FindFile(const std::string& path, const std::vector<std::string>& suffixes) {
    const fs::path base = CurrentResources().root / path;
    std::error_code error;
    // A missing folder counts as not found, without an exception or a log line.
    if (!fs::is_directory(base.parent_path(), error)) return std::nullopt;
    const std::string name = base.filename().string();
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(base.parent_path(), error)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        // The dot is part of the test, so looking for "hero" skips "heroine.png".
        if (file.rfind(name + ".", 0) != 0) continue;
        // Everything after the name, so "door.asset.json" gives ".asset.json"; when suffixes are
        // given it must equal one in full, letter case included.
        const std::string suffix = file.substr(name.size());
        if (suffixes.empty() || std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end())
            matches.push_back(entry.path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes the choice repeatable, so "hero.jpg" wins over
    // "hero.png".
    std::sort(matches.begin(), matches.end());
    // Like "..", a symbolic link does not lead out of the folder.
    if (!ContentPath::Inside(CurrentResources().root, matches.front())) {
        Log::Error("resources/" + path + matches.front().filename().string().substr(name.size()) +
                   ": a symbolic link out of the resources folder, not read");
        return std::nullopt;
    }
    return matches.front();
}

// The bytes of the resource file found for `path`; none, with an error line, when it cannot be
// read (over the size limit, or no longer a regular file).
std::optional<std::string> ReadBytes(const std::string& path, const std::optional<fs::path>& file) {
    if (!file) return std::nullopt;
    std::string problem;
    auto bytes = ContentPath::ReadRegularFile(*file, &problem);
    if (!bytes) Log::Error("resources/" + path + ": " + problem);
    return bytes;
}

template <typename T>
std::shared_ptr<T> Read(const std::string& path);

template <>
std::shared_ptr<DataAsset> Read<DataAsset>(const std::string& path) {
    auto file = FindFile(path, {".asset.json"});
    if (!file) return nullptr;
    auto json = ContentReader::ParseFile(*file, "resources/" + path + ".asset.json");
    return json ? std::make_shared<DataAsset>(NameOf(path), std::move(*json)) : nullptr;
}

template <>
std::shared_ptr<ObjectTemplate> Read<ObjectTemplate>(const std::string& path) {
    auto file = FindFile(path, {".template.json"});
    if (!file) return nullptr;
    const std::string display = "resources/" + path + ".template.json";
    auto json = ContentReader::ParseFile(*file, display);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("root")) {
        Log::Error(display + ": /root: a template needs a \"root\" object");
        return nullptr;
    }
    // Only the "root" value is moved into the template; other top-level keys are dropped with the
    // parsed document.
    return std::make_shared<ObjectTemplate>(NameOf(path), display, std::move((*json)["root"]));
}

template <>
std::shared_ptr<TextAsset> Read<TextAsset>(const std::string& path) {
    // An empty suffix list accepts any extension; with "a.json" and "a.txt" present, the first in
    // sorted order is read.
    auto bytes = ReadBytes(path, FindFile(path, {}));
    return bytes ? std::make_shared<TextAsset>(NameOf(path), std::move(*bytes)) : nullptr;
}

template <>
std::shared_ptr<Texture> Read<Texture>(const std::string& path) {
    const auto bytes = ReadBytes(path, FindFile(path, {".png", ".jpg", ".jpeg"}));
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture>(2, 2);
    if (!texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})) {
        Log::Error("resources/" + path + ": not a PNG or JPEG picture");
        return nullptr;
    }
    texture->set_name(NameOf(path));
    return texture;
}

template <>
std::shared_ptr<SoundClip> Read<SoundClip>(const std::string& path) {
    auto bytes = ReadBytes(path, FindFile(path, {".wav", ".ogg", ".flac", ".mp3"}));
    return bytes ? std::make_shared<SoundClip>(NameOf(path), std::move(*bytes)) : nullptr;
}

// A picture read as a sprite shows the whole picture, pivot in the middle.
template <>
std::shared_ptr<Sprite> Read<Sprite>(const std::string& path) {
    // Going through Load rather than Read also caches the picture as a Texture, so sprite and
    // direct texture requests for one path share one object.
    auto texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    CurrentResources().root = root;
    // Cache keys are relative to the root, so entries kept from the former folder would answer for
    // paths in the new one.
    UnloadUnusedAssets();
}

const fs::path& Resources::root() { return CurrentResources().root; }

template <typename T>
std::shared_ptr<T> Resources::Load(const std::string& path) {
    auto& cache = CurrentResources();
    const auto key = std::make_pair(std::type_index(typeid(T)), path);
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return std::static_pointer_cast<T>(it->second);
    // Checked once a path is read, not at each look-up: resolving links costs system calls.
    if (!SafePath(path)) return nullptr;
    auto resource = Read<T>(path);
    // Failures are not cached, so a missing or broken file is tried again at the next call.
    if (resource) {
        cache.loaded[key] = resource;
        cache.paths[resource.get()] = path;
    }
    return resource;
}

template <typename T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string folder) {
    std::vector<std::shared_ptr<T>> all;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (!folder.empty() && !SafePath(folder)) return all;
    std::error_code error;
    const fs::path dir = CurrentResources().root / folder;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        // Cut at the first dot, so "door.asset.json" becomes "door", the form Load expects.
        name = name.substr(0, name.find('.'));
        // "hero.png" and "hero.txt" give one name; listed twice, it would return the same resource
        // twice.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Names whose files do not suit T load as null and are left out.
    for (const auto& name : names)
        if (auto resource = Load<T>(folder.empty() ? name : folder + "/" + name)) all.push_back(resource);
    return all;
}

std::string Resources::PathOf(const void* resource) {
    auto it = CurrentResources().paths.find(resource);
    return it == CurrentResources().paths.end() ? std::string() : it->second;
}

void Resources::UnloadUnusedAssets() {
    // Drops all entries, including ones in use elsewhere. Holders keep their objects through
    // shared_ptr, but PathOf then returns an empty string for them and the next Load builds a
    // separate object.
    CurrentResources().loaded.clear();
    CurrentResources().paths.clear();
}

// The template bodies live in this source file, so other files can link only to the types listed
// here; a new type needs a Read specialization and both of these instantiations.
template std::shared_ptr<DataAsset> Resources::Load<DataAsset>(const std::string&);
template std::shared_ptr<ObjectTemplate> Resources::Load<ObjectTemplate>(const std::string&);
template std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string&);
template std::shared_ptr<Texture> Resources::Load<Texture>(const std::string&);
template std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string&);
template std::shared_ptr<SoundClip> Resources::Load<SoundClip>(const std::string&);
template std::vector<std::shared_ptr<DataAsset>> Resources::LoadAll<DataAsset>(std::string);
template std::vector<std::shared_ptr<ObjectTemplate>> Resources::LoadAll<ObjectTemplate>(std::string);
template std::vector<std::shared_ptr<TextAsset>> Resources::LoadAll<TextAsset>(std::string);
template std::vector<std::shared_ptr<Texture>> Resources::LoadAll<Texture>(std::string);
template std::vector<std::shared_ptr<Sprite>> Resources::LoadAll<Sprite>(std::string);
template std::vector<std::shared_ptr<SoundClip>> Resources::LoadAll<SoundClip>(std::string);

}  // namespace engine
