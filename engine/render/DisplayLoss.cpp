#include "engine/render/DisplayLoss.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine::render {
namespace {

// Xlib's own handler would end the process; the loss is told by the exit handler below.
int IgnoreIOError(Display*) { return 0; }

// Returning leaves the connection marked dead: Xlib's later calls on it do nothing.
void OnDisplayLost(Display*, void* lost) { *static_cast<bool*>(lost) = true; }

}  // namespace

void HearDisplayLoss(SDL_Window* window, bool& lost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(&IgnoreIOError);
    XSetIOErrorExitHandler(info.info.x11.display, &OnDisplayLost, &lost);
}

}  // namespace engine::render
