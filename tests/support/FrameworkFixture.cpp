#include "tests/support/FrameworkFixture.hpp"

#include "engine/Startup.hpp"
#include "framework/FrameworkSetup.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace zuv::test {

void FrameworkFixture::Register() {
    ZUV::RegisterFramework();
    HoldFirstSceneSwitch();
}

void FrameworkFixture::HoldFirstSceneSwitch() {
    // The loader's start-up switch to the first scene would replace the scene a test works in.
    if (!switchToFirstSceneAtStartup)
        engine::Startup::Register(engine::StartupStage::AfterSceneLoad,
                                  ZUV::SceneManagement::SceneLoaderBase::kStartupHook, [] {});
}

}  // namespace zuv::test
