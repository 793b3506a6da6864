#include "foundation/settings/AwakeStatic.hpp"

#include "engine/Context.hpp"

namespace ZUV {
namespace {

struct AwakeState {
    bool enabled = true;
};

AwakeState& State() {
    return engine::Context::Of<AwakeState>();
}

}  // namespace

bool AwakeStatic::enabled() { return State().enabled; }

void AwakeStatic::set_enabled(bool enabled) { State().enabled = enabled; }

void AwakeStatic::Done(const std::type_info&) {
    if (!State().enabled) throw SkipAwakeStatic();
}

}  // namespace ZUV
