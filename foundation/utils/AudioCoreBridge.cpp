#include "foundation/utils/AudioCoreBridge.hpp"

#include <exception>

#include "engine/Context.hpp"

namespace ZUV {

namespace {
struct AudioCoreBridgeState {
    engine::Delegate<void(bool)> timeScaleHandler;
};
}  // namespace

void AudioCoreBridge::set_timeScaleHandler(const engine::Delegate<void(bool)>& handler) {
    engine::Context::Of<AudioCoreBridgeState>().timeScaleHandler = handler;
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    const auto& handler = engine::Context::Of<AudioCoreBridgeState>().timeScaleHandler;
    if (!handler) return;
    try {
        handler(handle);
    } catch (...) {
        // The audio library may be absent or not ready: the switch is then not there.
    }
}

}  // namespace ZUV
