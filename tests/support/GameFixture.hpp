#pragma once

#include "tests/support/EngineFixture.hpp"

namespace zuv::test {

/// The engine fixture with everything the game registers.
class GameFixture : public EngineFixture {
protected:
    void Register() override;

    /// Keeps the scene loader's start-up switch from "InitScene" to the first scene; set it
    /// before SetUp. Off by default, so that booting leaves a test in "InitScene".
    bool switchToFirstSceneAtStartup = false;
};

}  // namespace zuv::test
