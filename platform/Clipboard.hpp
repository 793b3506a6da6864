#pragma once

#include <string>

#include "engine/Delegate.hpp"

namespace platform {

/// The system clipboard: the window's (SDL's) once a window installs it, else one kept in
/// memory for the run (headless). Main thread only.
class Clipboard {
public:
    using Reader = engine::Delegate<std::string()>;
    using Writer = engine::Delegate<void(const std::string&)>;

    static void SetText(const std::string& text);
    static std::string GetText();
    /// The window's clipboard from now on; none for both goes back to the in-memory one.
    static void Install(Reader reader, Writer writer);
};

}  // namespace platform
