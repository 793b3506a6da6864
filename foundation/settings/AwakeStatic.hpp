#pragma once

#include <string>
#include <typeinfo>

#include "engine/Exception.hpp"

namespace ZUV {

/// Thrown by AwakeStatic::Done when the settings turn static start-up off. It carries no stack.
class SkipAwakeStatic : public engine::Exception {
public:
    SkipAwakeStatic() : engine::Exception("by ZUV Settings.") {}
    std::string StackTrace() const override { return {}; }
};

/// The switch every framework start-up hook consults first.
class AwakeStatic {
public:
    /// True until the settings are loaded, then their `static_awake_initialization`.
    static bool enabled();
    static void set_enabled(bool enabled);

    /// Returns when static start-up is enabled, else throws SkipAwakeStatic so the calling
    /// hook stops there. `target` is the hook's own type (informative only).
    static void Done(const std::type_info& target);
};

}  // namespace ZUV
