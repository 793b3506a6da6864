#pragma once

#include "tests/support/EngineFixture.hpp"

namespace zuv::test {

/// The engine fixture with the framework's component types and start-up hooks, without the
/// game. The scene loader's switch from "InitScene" to the first scene is left out, so that
/// booting leaves a test in "InitScene".
class FrameworkFixture : public EngineFixture {
protected:
    void Register() override;
};

}  // namespace zuv::test
