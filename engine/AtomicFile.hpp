#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Whole-file replacement that a crash or a full disk never leaves half done: the bytes go to
/// a temporary file beside the target, are synced, and the temporary file is renamed over the
/// target (then the folder is synced). On failure the old file is untouched.
class AtomicFile {
public:
    /// Replaces `path` with `bytes`; throws std::system_error naming the failed step.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
