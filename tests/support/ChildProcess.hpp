#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zuv::test {

/// A program run in its own process with its output (stdout and stderr together) read through
/// a pipe, for tests of what only a whole process shows: exit status, crashes, being killed.
class ChildProcess {
public:
    /// Starts `program` with `args`; throws std::runtime_error when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads output until `bytes` more have come or the program closed it; the output so far.
    const std::string& ReadAtLeast(std::size_t bytes);
    /// Reads the output to its end and waits for the exit: the exit status, or 128 + the
    /// signal that ended the program (134 for an abort).
    int Wait();
    /// Ends the program at once with SIGKILL and reaps it.
    void Kill();
    const std::string& output() const { return output_; }

private:
    bool ReadSome();
    int Reap();

    pid_t pid_ = -1;
    int pipe_ = -1;
    std::string output_;
};

/// The game program of the build the running test program belongs to.
std::string GameProgram();

}  // namespace zuv::test
