/*
 * Runs a program with its output and errors going into one pipe, and collects them as text.
 * Reading goes on until the write end is closed; Wait reads everything before reaping, so the
 * child cannot hang on a full pipe. A pid of -1 marks a child already reaped, which the destructor
 * leaves alone.
 */
#include "tests/support/ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace zuv::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    int fds[2];
    // Close-on-exec, so that children started meanwhile by other threads do not hold the pipe open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose close-on-exec, so they stay open in the program.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go, or read would never see the end of the output.
    close(fds[1]);
    pipe_ = fds[0];
    if (rc != 0) {
        // The destructor does not run after a throw here, so the pipe is closed by hand.
        close(pipe_);
        throw std::runtime_error("cannot start " + program);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Kill();
    if (pipe_ >= 0) close(pipe_);
}

bool ChildProcess::ReadSome() {
    char buffer[4096];
    ssize_t got;
    do {
        got = read(pipe_, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

const std::string& ChildProcess::ReadAtLeast(std::size_t bytes) {
    // Counts new bytes: with 100 already read and 10 asked for, it reads on to at least 110, or to
    // the end of the output.
    const std::size_t target = output_.size() + bytes;
    while (output_.size() < target && ReadSome()) {
    }
    return output_;
}

int ChildProcess::Reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // A killed child gives 128 plus the signal, as in a shell: SIGKILL, 9, gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int ChildProcess::Wait() {
    while (ReadSome()) {
    }
    return Reap();
}

void ChildProcess::Kill() {
    kill(pid_, SIGKILL);
    Reap();
}

// The test programs are built in tests/ of the build folder, the game at its top.
std::string GameProgram() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "zuv-game").string();
}

}  // namespace zuv::test
