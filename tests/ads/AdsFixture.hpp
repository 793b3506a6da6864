#pragma once

#include <string>
#include <vector>

#include "ads/AdsManager.hpp"
#include "engine/Application.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/MediationManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/support/GameFixture.hpp"

namespace zuv::test {

/// The game booted in "InitScene" on a phone, with the ADS channel on and every advert event
/// of the ads manager journaled. The test content's ad network fills nothing until told.
class AdsFixture : public GameFixture {
protected:
    using AdsManager = ZUV::ADS::AdsManager;
    using AdKind = ZUV::ADS::AdKind;
    using AdMediation = platform::ads::AdMediation;
    using SceneLoaderBase = ZUV::SceneManagement::SceneLoaderBase;

    void SetUp() override {
        GameFixture::SetUp();
        auto info = engine::Application::Info();
        info.platform = engine::RuntimePlatform::Android;
        engine::Application::Configure(info);
        Boot();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::ADS, true);
        for (auto [name, event] : {std::pair{"InterstitialShown", &AdsManager::OnInterstitialShown},
                                   {"InterstitialClosed", &AdsManager::OnInterstitialClosed},
                                   {"RewardedShown", &AdsManager::OnRewardedShown},
                                   {"RewardedComplete", &AdsManager::OnRewardedComplete},
                                   {"RewardedClosed", &AdsManager::OnRewardedClosed},
                                   {"BannerShown", &AdsManager::OnBannerShown},
                                   {"BannerHidden", &AdsManager::OnBannerHidden}})
            event() += [this, name = std::string(name)] { journal.push_back(name); };
    }

    /// Creates the backend now (no start-up interval) and waits until it is initialised; the
    /// journal starts afresh (creation hides the banner in "InitScene").
    void CreateBackend() {
        ZUV::ZUVSettings::settings().interstitial_ad_startup_delay = false;
        AdsManager::CreateManager();
        ASSERT_TRUE(AdsManager::current());
        ASSERT_GE(FramesUntil([] { return AdsManager::current()->initialized(); }), 0);
        journal.clear();
    }
    /// Makes `kind` fill and waits until it is ready.
    void Ready(AdKind kind) {
        AdMediation::SetReady(kind, true);
        ASSERT_GE(FramesUntil([kind] { return AdsManager::IsAdReady(kind); }), 0);
    }
    /// Runs frames until the full-screen advert on screen has gone.
    void UntilClosed() {
        ASSERT_GE(FramesUntil([] { return !AdsManager::IsDisplayedRewardedVideo(); }), 0);
        Step();
    }
    /// Changes scene and runs until the screen is uncovered again.
    void SwitchTo(const std::string& scene) {
        SceneLoaderBase::SwitchToScene(scene);
        UntilUncovered();
    }
    void UntilUncovered() {
        ASSERT_GE(FramesUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }), 0);
        Advance(1);
    }

    std::vector<std::string> journal;
};

}  // namespace zuv::test
