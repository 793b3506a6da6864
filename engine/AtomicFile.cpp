/*
 * Writes the bytes to a ".part" file beside the target, then renames it onto the target. Write
 * takes a TempFile through WriteAll and RenameTo, in that order, and syncs the parent folder last
 * so that the rename itself reaches the disk. A step that fails throws through Fail, and until the
 * rename has succeeded the TempFile destructor removes the leftover.
 */
#include "engine/AtomicFile.hpp"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& step, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), step + " " + path.string());
}

// Closes the descriptor and, unless released, removes the temporary file.
class TempFile {
public:
    explicit TempFile(std::filesystem::path path) : path_(std::move(path)) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0) Fail("create", path_, errno);
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void WriteAll(std::string_view bytes) {
        // write may take only part of the bytes, so the loop drops what was written and goes on; a
        // call interrupted by a signal is repeated.
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) Fail("write", path_, errno);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (::fsync(fd_) != 0) Fail("sync", path_, errno);
        const int fd = fd_;
        // Cleared before the close is checked, so that the destructor does not close the same
        // descriptor again when Fail throws.
        fd_ = -1;
        if (::close(fd) != 0) Fail("close", path_, errno);
    }
    void RenameTo(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) Fail("rename", target, errno);
        kept_ = true;
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("open folder", folder, errno);
    const int synced = ::fsync(fd);
    // Saved at once, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0) Fail("sync folder", folder, error);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    TempFile temp(path.string() + ".part");
    temp.WriteAll(bytes);
    temp.RenameTo(path);
    SyncFolder(path.parent_path());
}

}  // namespace engine
