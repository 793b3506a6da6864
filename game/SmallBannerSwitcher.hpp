#pragma once

#include "engine/EngineFwd.hpp"
#include "platform/ads/AdTypes.hpp"

namespace ConceptLikeMirel {

/// The scene's banner holder, from anywhere; every call first needs a holder in the scene.
/// Hiding also hides the framework's small banner, so both banner kinds disappear.
class SmallBannerSwitcher {
public:
    static void HideAllAndNullLast();
    static void HideAllAndDontNullLast();
    /// Shows the SmartBanner.
    static void SmallBannerShow();
    static void SmallBannerShow(platform::ads::BannerSize adSize);
    static void SmallBannerShow(platform::ads::BannerSize adSize, platform::ads::BannerPosition adPosition);
    static void TryLastBannerShow();
    static void AddBlocker(engine::SceneObject* _go);
    static void RemoveBlocker(engine::SceneObject* _go);
};

}  // namespace ConceptLikeMirel
