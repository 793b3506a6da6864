/*
 * Keeps the enabled scene banners of the current context in one list, where a caller can look up
 * one on an active object.
 */
#include "platform/ads/SceneBanner.hpp"

#include <algorithm>
#include <vector>

#include "engine/Context.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace platform::ads {
namespace {

struct Enabled {
    std::vector<engine::Ref<SceneBanner>> banners;
};

std::vector<engine::Ref<SceneBanner>>& liveBanners() { return engine::Context::Of<Enabled>().banners; }

}  // namespace

SceneBanner* SceneBanner::FindActive() {
    // Enabling order decides: the banner enabled earliest wins when several are active.
    for (const auto& banner : liveBanners())
        if (SceneBanner* live = banner.get(); live && live->gameObject().activeInHierarchy()) return live;
    return nullptr;
}

void SceneBanner::OnEnable() { liveBanners().push_back(this); }

void SceneBanner::OnDisable() {
    // Also drops references whose banner is gone.
    std::erase_if(liveBanners(), [this](const auto& banner) { return !banner || banner == this; });
}

}  // namespace platform::ads
