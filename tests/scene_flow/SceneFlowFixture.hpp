#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "game/InterstitialAdsOffer.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/TransitionHandler.hpp"
#include "tests/support/GameFixture.hpp"

namespace zuv::test {

/// The engine booted in "InitScene" with the scene loader's log channel on and every load
/// progress report recorded.
class SceneFlowFixture : public GameFixture {
protected:
    using SceneLoaderBase = ZUV::SceneManagement::SceneLoaderBase;

    void SetUp() override {
        GameFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::SceneLoader, true);
        Boot();
        SceneLoaderBase::add_OnLoadProgressChange({this, &SceneFlowFixture::Record});
    }
    void TearDown() override {
        SceneLoaderBase::remove_OnLoadProgressChange({this, &SceneFlowFixture::Record});
        GameFixture::TearDown();
    }

    /// Runs frames until no change is in progress; answers how many ran, or -1.
    int FramesUntilComplete(int limit = 1200) {
        return FramesUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, limit);
    }
    /// The registered offers but the game's interstitial offer, which every change has.
    static std::vector<std::shared_ptr<ZUV::SceneManagement::ISceneOffer>> OwnOffers() {
        std::vector<std::shared_ptr<ZUV::SceneManagement::ISceneOffer>> own;
        for (const auto& offer : SceneLoaderBase::OffersList())
            if (!std::dynamic_pointer_cast<Game::InterstitialAdsOffer>(offer)) own.push_back(offer);
        return own;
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
