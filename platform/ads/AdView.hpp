#pragma once

#include <memory>

#include "engine/Rect.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdTypes.hpp"

namespace platform::ads {

/// The native banner of one format: loads while its manager has banners enabled, and reports
/// an impression each time it is shown loaded (events on the SDK's callback thread).
class AdView : public std::enable_shared_from_this<AdView> {
public:
    explicit AdView(BannerSize size) : size_(size) {}

    BannerSize size() const { return size_; }
    /// A banner is loaded.
    bool isReady() const { return loaded_; }
    BannerPosition position() const { return position_; }
    void set_position(BannerPosition position) { position_ = position; }
    /// Shown (true) or hidden.
    bool isActive() const { return active_; }
    void SetActive(bool active);
    /// The banner's place on the screen in pixels (origin at the lower left).
    engine::Rect rectInPixels() const;

    AdEvent<AdView&> OnLoaded;
    AdEvent<AdView&, const AdMetaData&> OnImpression;
    AdEvent<AdView&, AdError> OnFailed;

private:
    friend class MediationManager;
    friend class AdMediation;
    void Pump(bool enabled, double now);

    BannerSize size_;
    BannerPosition position_ = BannerPosition::BottomCenter;
    bool active_ = false;
    bool loaded_ = false;
    bool impressed_ = false;  ///< the impression of this showing was reported
    double loadAt_ = -1;
};

}  // namespace platform::ads
