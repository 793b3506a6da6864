#pragma once

#include <glm/vec2.hpp>

#include "ads/AdsManager.hpp"
#include "engine/Component.hpp"

namespace ZUV::ADS {

/// Base of UI that makes room for the small banner: told the banner's size in pixels and its
/// anchor whenever the banner shows, hides or the enabled kinds change.
class BannerListener : public engine::Component {
public:
    /// Tells BannerUpdated the banner's size and anchor, or (0, 0) and (0.5, 0) while hidden.
    void UpdateBannerPanel();
    /// The screen fraction (origin bottom-left) a banner position anchors to; (0, 0) for the
    /// middle row and Undefined.
    static glm::vec2 GetAnchor(BannerPosition position);

    void OnEnable() override;
    void OnDisable() override;

protected:
    BannerListener() = default;
    /// Told the banner's size in pixels and its anchor; nothing in the base.
    virtual void BannerUpdated(glm::vec2 /*size*/, glm::vec2 /*anchor*/) {}

private:
    void OnAdsEnabled(bool) { UpdateBannerPanel(); }
};

}  // namespace ZUV::ADS
