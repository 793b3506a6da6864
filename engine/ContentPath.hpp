#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Names from content that become file paths, and the reading of the files they name.
class ContentPath {
public:
    /// `folder` / `name` when `name` is a relative path that stays inside `folder`: not empty,
    /// no leading "/", no ".." segment, no NUL. None otherwise.
    static std::optional<std::filesystem::path> Within(const std::filesystem::path& folder, std::string_view name);
    /// `name` is one file name: not empty, not "." or "..", no "/" and no NUL.
    static bool IsFileName(std::string_view name);
    /// The bytes of `file` when it is a regular file; none for a missing file, a folder, or a
    /// FIFO or device, whose reading could block the game.
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& file);
};

}  // namespace engine
