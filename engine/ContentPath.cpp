/*
 * Turns names found in content into paths confined to a folder, and reads the files at such paths.
 * Within judges the text of a name first, then hands the joined path to Inside, which resolves
 * symbolic links on both sides before comparing. ReadRegularFile opens the file once and does its
 * checks and its reading on that one descriptor. No state is kept between calls.
 */
#include "engine/ContentPath.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads to the end, one byte past `limit` at most: a file that grew past it is seen as too large.
std::optional<std::string> ReadAll(int fd, std::uintmax_t limit, std::uintmax_t expected) {
    std::string bytes;
    // `expected` only sizes the first allocation; the file may turn out shorter or longer. The
    // caller has already held it to the limit, so the reservation stays bounded.
    bytes.reserve(static_cast<std::size_t>(expected));
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return bytes;
        if (got < 0) {
            // A signal arrived before any byte was read, so nothing is lost by trying again.
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace

std::optional<fs::path> ContentPath::Within(const fs::path& folder, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
    // Whole segments are compared, so "a..b" passes while "a/../b" is refused at its second
    // segment.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (name.substr(start, slash - start) == "..") return std::nullopt;
        start = slash + 1;
    }
    fs::path file = folder / fs::path(std::string(name));
    if (!Inside(folder, file)) return std::nullopt;
    return file;
}

bool ContentPath::Inside(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist, so a missing file is not refused
    // here but when it is opened.
    const fs::path base = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path target = fs::weakly_canonical(file, error);
    if (error) return false;
    // From base /c, /c/a gives "a" and /d gives "../d". The folder itself gives "." and counts as
    // inside.
    const fs::path relative = target.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

bool ContentPath::IsFileName(std::string_view name) {
    // The length 2 is spelled out because a view made from the literal alone would end before its
    // NUL.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<std::string> ContentPath::ReadRegularFile(const fs::path& file, std::string* problem) {
    const auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        if (problem != nullptr) *problem = why;
        return std::nullopt;
    };
    // The whole path, uncut: the message is there to find the file.
    const std::string quoted = "\"" + file.string() + "\"";
    const std::string notRegular = "cannot open " + quoted + " as a regular file";
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    // A directory can be opened for reading too, so the type is asked of the open descriptor.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return refuse(notRegular);
    const std::string tooLarge = quoted + " is larger than the " + std::to_string(kMaxFileBytes >> 20) + " MiB limit";
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) return refuse(tooLarge);
    std::optional<std::string> bytes = ReadAll(fd.get(), kMaxFileBytes, static_cast<std::uintmax_t>(info.st_size));
    if (!bytes) return refuse(notRegular);
    // The file may have grown since its size was taken, so the bytes really read are measured
    // again.
    if (bytes->size() > kMaxFileBytes) return refuse(tooLarge);
    return bytes;
}

}  // namespace engine
