/*
 * Maps a file name and content hash to a path, and lists or prunes the versions found there. The
 * folder is the only index: nothing is remembered between calls.
 */
#include "engine/DownloadCache.hpp"

#include <string>

#include "engine/Application.hpp"
#include "engine/ContentPath.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FolderOf(std::string_view name) {
    // Every path starts with this check, so a refused name ends as none, an empty list or zero
    // drops.
    if (!ContentPath::IsFileName(name)) return std::nullopt;
    return fs::path(Application::temporaryCachePath()) / DownloadCache::kFolder / std::string(name);
}

}  // namespace

std::optional<fs::path> DownloadCache::PathOf(std::string_view name, const Hash128& hash) {
    const auto folder = FolderOf(name);
    if (!folder) return std::nullopt;
    return *folder / hash.ToString();
}

std::vector<Hash128> DownloadCache::CachedVersions(std::string_view name) {
    std::vector<Hash128> versions;
    const auto folder = FolderOf(name);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return versions;
    // A folder that cannot be opened gives an empty loop.
    for (const auto& entry : fs::directory_iterator(*folder, error))
        if (const auto hash = Hash128::Parse(entry.path().filename().string())) versions.push_back(*hash);
    return versions;
}

int DownloadCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keep) {
    int dropped = 0;
    // The list is complete before the first removal, and empty for a refused name, so PathOf has a
    // value here.
    for (const Hash128& version : CachedVersions(name)) {
        std::error_code error;
        if (version != keep && fs::remove_all(*PathOf(name, version), error) > 0) ++dropped;
    }
    return dropped;
}

}  // namespace engine
