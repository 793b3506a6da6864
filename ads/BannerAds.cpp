/*
 * Keeps the banner view, its lifecycle and its size in one state, and connects the three. Requests
 * to show, hide or move the banner go to the lifecycle, while SetBannerActiveInternal is where the
 * view itself is switched and the shown and hidden events are raised. AdsBackend calls ChooseSize
 * first, then set_bannerView, then RestoreImpression. View and lifecycle may each be null, so the
 * methods check before using them.
 */
#include "ads/BannerAds.hpp"

#include "ads/AdsBackend.hpp"
#include "ads/AdsLog.hpp"
#include "ads/AdvertEvents.hpp"
#include "ads/BaseBannerLifecycle.hpp"
#include "ads/SmallBannerAdLifecycle.hpp"
#include "engine/Context.hpp"
#include "platform/ads/AdView.hpp"

namespace ZUV::ADS {

using namespace AdsLog;

namespace {

struct BannerAdsState {
    std::shared_ptr<platform::ads::AdView> bannerView;
    std::shared_ptr<BaseBannerLifecycle> bannerLifecycle;
    BannerSize bannerSize = BannerSize::None;
};

BannerAdsState& bannerAdsState() {
    // The starting state already has a lifecycle, so show, hide and position calls have something
    // to act on before the view exists.
    return engine::Context::Of<BannerAdsState>([] {
        BannerAdsState fresh;
        fresh.bannerLifecycle = BaseBannerLifecycle::Make<SmallBannerAdLifecycle>(nullptr);
        return fresh;
    });
}

}  // namespace

bool BannerAds::IsReady() {
    const auto& view = bannerAdsState().bannerView;
    return view && view->isReady();
}

bool BannerAds::GetBannerVisible() {
    const auto& lifecycle = bannerAdsState().bannerLifecycle;
    return lifecycle && lifecycle->IsVisible();
}

BannerPosition BannerAds::GetAdPos() {
    const auto& view = bannerAdsState().bannerView;
    return view ? view->position() : BannerPosition::BottomCenter;
}

glm::vec2 BannerAds::GetBannerSizeInPX() {
    const auto& view = bannerAdsState().bannerView;
    // The view alone is not enough: the primary manager must be stored as well.
    if (!AdsBackend::current() || !view) return {0, 0};
    return view->rectInPixels().size();
}

void BannerAds::HideSmallBanner() {
    if (const auto& lifecycle = bannerAdsState().bannerLifecycle) lifecycle->Hide();
}

void BannerAds::ShowSmallBanner() {
    if (const auto& lifecycle = bannerAdsState().bannerLifecycle) lifecycle->Show();
}

void BannerAds::SetBannerPosition(BannerPosition position) {
    if (const auto& lifecycle = bannerAdsState().bannerLifecycle) lifecycle->SetPositionInternal(position);
}

void BannerAds::RefreshSmallBannerForCurrentScene() {
    const auto& lifecycle = bannerAdsState().bannerLifecycle;
    if (!lifecycle) return;
    // Both forced values are cleared before RestoreImpression, so that it works from the scene's
    // rules.
    lifecycle->visibleByAPI = BaseBannerLifecycle::kNotForced;
    lifecycle->positionByAPI = BannerPosition::Undefined;
    lifecycle->RestoreImpression();
}

void BannerAds::RestoreImpression() {
    if (const auto& lifecycle = bannerAdsState().bannerLifecycle) lifecycle->RestoreImpression();
}

void BannerAds::SetBannerActiveInternal(bool active) {
    const auto& view = bannerAdsState().bannerView;
    if (active && view) {
        // Raised before the view changes, so subscribers run while the banner is still in its old
        // state.
        AdvertEvents::OnBannerShown().Invoke();
        view->SetActive(true);
        return;
    }
    // A request to show without a view also ends here and is announced as hidden.
    AdvertEvents::OnBannerHidden().Invoke();
    if (view) view->SetActive(false);
}

const std::shared_ptr<platform::ads::AdView>& BannerAds::bannerView() { return bannerAdsState().bannerView; }
void BannerAds::set_bannerView(std::shared_ptr<platform::ads::AdView> view) { bannerAdsState().bannerView = std::move(view); }
const std::shared_ptr<BaseBannerLifecycle>& BannerAds::bannerLifecycle() { return bannerAdsState().bannerLifecycle; }
void BannerAds::set_bannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle) {
    bannerAdsState().bannerLifecycle = std::move(lifecycle);
}
BannerSize BannerAds::bannerSize() { return bannerAdsState().bannerSize; }
void BannerAds::set_bannerSize(BannerSize size) { bannerAdsState().bannerSize = size; }

// A size set beforehand wins, then the builder's, then Banner. With None in both places the result
// is Banner; with a size already stored, the builder's is ignored.
void BannerAds::ChooseSize(platform::ads::ManagerBuilder& builder) {
    BannerSize& size = bannerAdsState().bannerSize;
    if (size == BannerSize::None) size = builder.initialBannerSize();
    // Must follow the read above, or the builder's own choice would be lost.
    builder.set_initialBannerSize(BannerSize::None);
    if (size == BannerSize::None) size = BannerSize::Banner;
}

void BannerAds::CallbackBannerImpression(platform::ads::AdView&, const platform::ads::AdMetaData& data) {
    Log("Callback Banner Ad Shown");
    AdvertEvents::CallbackSaveImpression(data);
}

// A failure is logged and nothing else: no event is raised and the view stays as it is.
void BannerAds::CallbackBannerFail(platform::ads::AdView&, platform::ads::AdError error) {
    Log("Callback Banner Ad Failed to Show with error: " + engine::EnumToString(error));
}

}  // namespace ZUV::ADS
