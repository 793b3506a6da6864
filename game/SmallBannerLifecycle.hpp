#pragma once

#include <map>
#include <string>

#include "ads/SmallBannerAdLifecycle.hpp"
#include "scene_flow/ISceneOffer.hpp"

namespace Game {

/// The game's banner rules: no small banner in "RateMeScene" and "MenuScene", the top centre
/// everywhere else (unless a scene has its own position).
class SmallBannerLifecycle : public ZUV::ADS::SmallBannerAdLifecycle {
public:
    using BannerPosition = ZUV::ADS::BannerPosition;

    /// The name StaticAwake is registered under as a start-up hook.
    static constexpr const char* kStartupHook = "SmallBannerLifecycle.StaticAwake";

    ZUV::SceneManagement::SceneNames not_allowed_scenes;
    std::map<std::string, BannerPosition, std::less<>> position_override_scenes;

    SmallBannerLifecycle();

    bool IsVisibleOnScene(const std::string& scene) override;
    BannerPosition GetPositionOnScene(const std::string& scene) override;

    /// Start-up hook: replaces the ads manager's lifecycle with the game's.
    static void StaticAwake();
};

}  // namespace Game
