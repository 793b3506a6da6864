/*
 * Holds one start-up switch per engine context, on by default, and turns a disabled switch into an
 * exception that stops the calling hook.
 */
#include "foundation/settings/AwakeStatic.hpp"

#include "engine/Context.hpp"

namespace ZUV {
namespace {

struct AwakeState {
    bool enabled = true;
};

AwakeState& CurrentAwakeStatic() {
    return engine::Context::Of<AwakeState>();
}

}  // namespace

bool AwakeStatic::enabled() { return CurrentAwakeStatic().enabled; }

void AwakeStatic::set_enabled(bool enabled) { CurrentAwakeStatic().enabled = enabled; }

void AwakeStatic::Done(const std::type_info&) {
    if (!CurrentAwakeStatic().enabled) throw SkipAwakeStatic();
}

}  // namespace ZUV
