/*
 * Holds the game's answers to two questions about a scene: whether a small banner may show there,
 * and where it sits. Its own tables are asked first, then the base class or a default.
 */
#include "game/SmallBannerLifecycle.hpp"

#include "foundation/settings/AwakeStatic.hpp"
#include "gameplay/Scenes.hpp"

namespace Game {

SmallBannerLifecycle::SmallBannerLifecycle() {
    for (Scenes scene : {Scenes::RateMeScene, Scenes::MenuScene}) not_allowed_scenes.insert(SceneName(scene));
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) {
    // A scene outside the set can still be refused by the base rules.
    if (not_allowed_scenes.contains(scene)) return false;
    return SmallBannerAdLifecycle::IsVisibleOnScene(scene);
}

SmallBannerLifecycle::BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) {
    const auto found = position_override_scenes.find(scene);
    return found != position_override_scenes.end() ? found->second : BannerPosition::TopCenter;
}

void SmallBannerLifecycle::StaticAwake() {
    ZUV::AwakeStatic::Done(typeid(SmallBannerLifecycle));
    Replace<SmallBannerLifecycle>();
}

}  // namespace Game
