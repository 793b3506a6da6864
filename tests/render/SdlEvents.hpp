#pragma once

#include <SDL.h>

namespace zuv::test {

/// Events as the desktop would send them to the window, queued for its next PumpEvents.

/// A key going down or up.
inline void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

/// The left mouse button going down or up at window pixel x, y (rows from the top).
inline void PushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

/// The mouse moving to window pixel x, y.
inline void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

/// A finger of a touch screen going down, moving or up at x, y (0..1 of the window, rows from the top).
inline void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

}  // namespace zuv::test
