#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/TransitionHandler.hpp"
#include "tests/support/EngineFixture.hpp"

namespace zuv::test {

/// The engine booted in "InitScene" with the scene loader's log channel on and every load
/// progress report recorded.
class SceneFlowFixture : public EngineFixture {
protected:
    using SceneLoaderBase = ZUV::SceneManagement::SceneLoaderBase;

    void SetUp() override {
        EngineFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::SceneLoader, true);
        Boot();
        SceneLoaderBase::add_OnLoadProgressChange({this, &SceneFlowFixture::Record});
    }
    void TearDown() override {
        SceneLoaderBase::remove_OnLoadProgressChange({this, &SceneFlowFixture::Record});
        EngineFixture::TearDown();
    }

    /// Runs frames until `done` holds; answers how many ran, or -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) return frames;
            Step();
        }
        return -1;
    }
    /// Runs frames until no change is in progress; answers how many ran, or -1.
    int FramesUntilComplete(int limit = 1200) {
        return FramesUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, limit);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    /// How many captured lines are errors or exceptions.
    int FailureCount() const {
        int count = 0;
        for (const auto& entry : log())
            if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) ++count;
        return count;
    }

    std::vector<float> progress;

private:
    void Record(float value) { progress.push_back(value); }
};

}  // namespace zuv::test
