#include "app/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {
namespace {

constexpr const char* kFileName = "zuv-game.lock";

// The holder's pid as it wrote it; "unknown" in the moment between its lock and its write.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t size = pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, size > 0 ? static_cast<std::size_t>(size) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? "unknown" : pid;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Not following a link, and not waiting on a FIFO put in the file's place.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error_ = "cannot lock " + file.string() + ": " + (fd < 0 ? std::strerror(errno) : "not a regular file");
        if (fd >= 0) close(fd);
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        inUse_ = errno == EWOULDBLOCK;
        error_ = inUse_
                     ? "the store in " + folder.string() + " is in use by another zuv-game (pid " + HolderOf(fd) + ")"
                     : "cannot lock " + file.string() + ": " + std::strerror(errno);
        close(fd);
        return;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // The pid only names the holder in another run's message: the lock holds without it.
    if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace app
