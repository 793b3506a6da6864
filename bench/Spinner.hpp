#pragma once

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace bench {

/// The cheapest updating component: one add per frame.
struct Spinner final : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

/// A routine that counts its steps and waits one frame between them.
inline engine::Coroutine EveryFrame(int& ticks) {
    for (;;) {
        ++ticks;
        co_yield {};
    }
}

}  // namespace bench
