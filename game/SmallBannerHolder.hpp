#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Delegate.hpp"
#include "engine/Object.hpp"
#include "game/SceneBannerHolder.hpp"

namespace Game {

/// The scene's group of scene banners: shows the one of a requested format and hides the
/// others, remembers the last shown, and lets objects block showing it again. The current
/// holder and the last shown banner are weak: they read as none once their scene is gone.
class SmallBannerHolder : public engine::Component {
public:
    using BannerSize = platform::ads::BannerSize;
    using BannerPosition = platform::ads::BannerPosition;
    using VisibilityHandler = engine::Delegate<void(bool)>;

    /// Log the hide-all call.
    bool _debugLog = false;
    /// Hide everything when the scene starts.
    bool _disableOnStart = false;
    /// The held banners, inactive ones included.
    std::vector<engine::Ref<SceneBannerHolder>> banners;

    /// The holder of the current scene, or null.
    static SmallBannerHolder* Instance();
    /// Told true when a banner is shown, false when all are hidden. Handlers are plain
    /// multicast; those of destroyed objects must remove themselves.
    static void add_OnBannerVisibilityChanged(const VisibilityHandler& handler);
    static void remove_OnBannerVisibilityChanged(const VisibilityHandler& handler);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Show(SmartBanner).
    void ShowBanner();
    void Show(BannerSize adSize);
    /// Also places the shown banner.
    void Show(BannerSize adSize, BannerPosition adPosition);
    /// Shows the last banner again, unless a blocker is registered.
    void TryShowLast();
    void HideAllAndDontNullLast();
    void HideAllAndNullLast();
    void AddBlocker(engine::SceneObject* _go);
    void RemoveBlocker(engine::SceneObject* _go);

private:
    void Select(BannerSize adSize, const BannerPosition* adPosition);
    void HideAll();
    static void Raise(bool visible);

    engine::Ref<SceneBannerHolder> _lastShownBanner;
    std::vector<engine::Ref<engine::SceneObject>> _goShowBlockers;
};

}  // namespace Game
