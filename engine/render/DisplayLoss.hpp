#pragma once

struct SDL_Window;

namespace engine::render {

/// Makes a broken connection to `window`'s X display set `lost` instead of ending the process
/// (Xlib's way), so that the game can close, run its quit hooks and save. Other video drivers:
/// nothing.
void HearDisplayLoss(SDL_Window* window, bool& lost);

}  // namespace engine::render
