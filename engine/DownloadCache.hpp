#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Hash128.hpp"

namespace engine {

/// The cache of downloaded files: under the temporary cache folder's "DownloadCache", a folder
/// per file name holding one file per content version, named by its hash. Main thread only.
class DownloadCache {
public:
    static constexpr const char* kFolder = "DownloadCache";

    /// Where version `hash` of the file `name` is kept; none for a name that is no file name.
    static std::optional<std::filesystem::path> PathOf(std::string_view name, const Hash128& hash);
    /// The versions of `name` in the cache (files not named by a hash are not versions).
    static std::vector<Hash128> CachedVersions(std::string_view name);
    /// Drops every cached version of `name` but `keep`; answers how many went.
    static int ClearOtherCachedVersions(std::string_view name, const Hash128& keep);
};

}  // namespace engine
