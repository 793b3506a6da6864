/*
 * Simulates a native banner: a timed load, the events that follow it and its place on the screen.
 * Pump drives it and has to be called repeatedly with the current time, because SetActive changes
 * flags and raises nothing. An impression therefore comes from a Pump that finds the view both
 * loaded and active. Events are raised with shared_from_this, so a view must be owned by a
 * shared_ptr.
 */
#include "platform/ads/AdView.hpp"

#include <algorithm>

#include "engine/Screen.hpp"
#include "platform/ads/AdMediation.hpp"

namespace platform::ads {
namespace {

// Format sizes in density-independent pixels; a width of 0 spans the screen.
glm::vec2 SizeInDp(BannerSize size) {
    switch (size) {
        case BannerSize::Leaderboard: return {728, 90};
        case BannerSize::MediumRectangle: return {300, 250};
        case BannerSize::ThinBanner: return {320, 32};
        case BannerSize::AdaptiveBanner:
        case BannerSize::SmartBanner:
        case BannerSize::AdaptiveFullWidth: return {0, 50};
        default: return {320, 50};
    }
}

// 0 at the left (bottom), 0.5 in the middle, 1 at the right (top).
glm::vec2 Anchor(BannerPosition position) {
    // Positions run in threes, centre, left, right: BottomLeft = 4 has 4 % 3 = 1 (column 0) and 4
    // / 3 = 1 (row 0). Undefined = 9 would index past row, so it returns early.
    const int p = static_cast<int>(position);
    if (position == BannerPosition::Undefined) return {0.5f, 0};
    const float column[] = {0.5f, 0, 1};
    const float row[] = {1, 0, 0.5f};
    return {column[p % 3], row[p / 3]};
}

}  // namespace

void AdView::SetActive(bool active) {
    active_ = active;
    if (!active) impressed_ = false;
}

engine::Rect AdView::rectInPixels() const {
    const float density = std::max(1.0f, engine::Screen::dpi() / 160.0f);
    const glm::vec2 dp = SizeInDp(size_);
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // At 320 dpi density is 2, so a 320 x 50 banner takes 640 x 100 pixels; BottomCenter on a
    // 1080-pixel-wide screen puts it at x = (1080 - 640) * 0.5 = 220, y = 0.
    const glm::vec2 px(dp.x > 0 ? std::min(dp.x * density, screen.x) : screen.x, dp.y * density);
    const glm::vec2 anchor = Anchor(position_);
    return {(screen.x - px.x) * anchor.x, (screen.y - px.y) * anchor.y, px.x, px.y};
}

void AdView::Pump(bool enabled, double now) {
    if (!enabled) {
        loaded_ = false;
        loadAt_ = -1;
        return;
    }
    const KindBehaviour& behaviour = AdMediation::behaviour(AdKind::Banner);
    if (!loaded_ && loadAt_ < 0) {
        loadAt_ = now + behaviour.loadSeconds;
    } else if (!loaded_ && now >= loadAt_) {
        loaded_ = behaviour.fills;
        // A negative loadAt_ means no load is under way; an unfilled load is retried after another
        // loadSeconds.
        loadAt_ = behaviour.fills ? -1 : now + behaviour.loadSeconds;
        if (loaded_) AdMediation::Raise(shared_from_this(), [](AdView& self) { self.OnLoaded.Invoke(self); });
        if (!loaded_ && active_)
            AdMediation::Raise(shared_from_this(), [](AdView& self) { self.OnFailed.Invoke(self, AdError::NoFill); });
    }
    if (loaded_ && active_ && !impressed_) {
        impressed_ = true;
        AdMediation::Raise(shared_from_this(),
                           [meta = AdMetaData{AdKind::Banner, behaviour.network, behaviour.creative}](AdView& self) {
                               self.OnImpression.Invoke(self, meta);
                           });
    }
}

}  // namespace platform::ads
