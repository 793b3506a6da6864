#pragma once

#include <string>

#include "engine/Canvas.hpp"
#include "engine/EngineFwd.hpp"

namespace ZUV {

/// Makes root canvases scaled with the screen size, and the event system that feeds them: the
/// one place for the service container's canvas and the canvas constructor's. Main thread only.
class CanvasFactory {
public:
    /// A new root object `nameObj` with a canvas in `renderMode`, scaled with the screen size
    /// ("expand"); `rectTran` receives its rectangle. Makes sure an event system exists.
    static engine::Canvas* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                        engine::UiRect*& rectTran);
    /// The same with the canvas's drawing order; answers the rectangle.
    static engine::UiRect* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode, int sortingOrder);
    /// Creates the object "EventSystem" with an event system when none is current.
    static void CreateEventSystemIfNotExist();
};

}  // namespace ZUV
