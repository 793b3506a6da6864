#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Names from content that become file paths, and the reading of the files they name.
class ContentPath {
public:
    /// The largest file read as content, a text table, a cached table or a session script.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
    /// `folder` / `name` when `name` is a relative path that stays inside `folder`: not empty,
    /// no leading "/", no ".." segment, no NUL, and no symbolic link on the way leading out of
    /// `folder`. None otherwise.
    static std::optional<std::filesystem::path> Within(const std::filesystem::path& folder, std::string_view name);
    /// `file`, every symbolic link followed, lies inside `folder` (also resolved).
    static bool Inside(const std::filesystem::path& folder, const std::filesystem::path& file);
    /// `name` is one file name: not empty, not "." or "..", no "/" and no NUL.
    static bool IsFileName(std::string_view name);
    /// The bytes of `file` when it is a regular file of at most kMaxFileBytes. It is opened
    /// without blocking, so a FIFO or device is refused rather than waited on. None otherwise,
    /// with `problem` (when given) saying why, the file named: "cannot open "FILE" as a regular
    /// file" or ""FILE" is larger than the 64 MiB limit".
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& file,
                                                      std::string* problem = nullptr);
};

}  // namespace engine
