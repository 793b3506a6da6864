#include "platform/DesktopOpener.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace platform {

bool OpenWithDesktop(const std::string& url) {
    // Only web and store addresses: anything else could make the opener run a local file.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("market://", 0) != 0)
        return false;
#ifdef __EMSCRIPTEN__
    // The browser opens it in a new tab (store addresses go to the phone's own handler).
    return EM_ASM_INT({
        const opened = window.open(UTF8ToString($0), '_blank');
        if (opened) opened.opener = null;
        return opened ? 1 : 0;
    }, url.c_str()) != 0;
#else
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

}  // namespace platform
