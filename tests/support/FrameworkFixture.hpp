#pragma once

#include "tests/support/EngineFixture.hpp"

namespace zuv::test {

/// The engine fixture with the framework's registration (`ZUV::RegisterFramework`: its types,
/// the hooks between its layers, its start-up hooks), without the game. The scene loader's
/// start-up switch from "InitScene" to the first scene is held back, so that booting leaves a
/// test in "InitScene".
class FrameworkFixture : public EngineFixture {
protected:
    void Register() override;
    /// Replaces the scene loader's start-up hook, where it stands, by one that does nothing,
    /// unless `switchToFirstSceneAtStartup` is set.
    void HoldFirstSceneSwitch();

    /// Keeps the scene loader's start-up switch to the first scene; set it before SetUp.
    bool switchToFirstSceneAtStartup = false;
};

}  // namespace zuv::test
