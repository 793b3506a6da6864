#pragma once

#include <filesystem>
#include <string>

namespace app {

/// An exclusive lock on a data folder for one run, so that no two games write one store: the
/// file "zuv-game.lock" in the folder, locked with flock(2) and holding its holder's pid. The
/// system drops the lock when the holder ends, killed included, so a stale file never blocks.
class DataFolderLock {
public:
    /// Takes the lock on `folder`, creating the folder and the file when missing; never waits.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// The lock is held by this object.
    bool held() const { return fd_ >= 0; }
    /// Another process (or another lock of this one) holds the folder.
    bool inUse() const { return inUse_; }
    /// Why the lock is not held ("the store in FOLDER is in use by another zuv-game (pid N)",
    /// or what stopped the file being made); empty while held.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool inUse_ = false;
    std::string error_;
};

}  // namespace app
