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

struct State {
    std::shared_ptr<platform::ads::AdView> bannerView;
    std::shared_ptr<BaseBannerLifecycle> bannerLifecycle;
    BannerSize bannerSize = BannerSize::None;
};

State& state() {
    return engine::Context::Of<State>([] {
        State fresh;
        fresh.bannerLifecycle = BaseBannerLifecycle::Make<SmallBannerAdLifecycle>(nullptr);
        return fresh;
    });
}

}  // namespace

bool BannerAds::IsReady() {
    const auto& view = state().bannerView;
    return view && view->isReady();
}

bool BannerAds::GetBannerVisible() {
    const auto& lifecycle = state().bannerLifecycle;
    return lifecycle && lifecycle->IsVisible();
}

BannerPosition BannerAds::GetAdPos() {
    const auto& view = state().bannerView;
    return view ? view->position() : BannerPosition::BottomCenter;
}

glm::vec2 BannerAds::GetBannerSizeInPX() {
    const auto& view = state().bannerView;
    if (!AdsBackend::current() || !view) return {0, 0};
    return view->rectInPixels().size();
}

void BannerAds::HideSmallBanner() {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->Hide();
}

void BannerAds::ShowSmallBanner() {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->Show();
}

void BannerAds::SetBannerPosition(BannerPosition position) {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->SetPositionInternal(position);
}

void BannerAds::RefreshSmallBannerForCurrentScene() {
    const auto& lifecycle = state().bannerLifecycle;
    if (!lifecycle) return;
    lifecycle->visibleByAPI = BaseBannerLifecycle::kNotForced;
    lifecycle->positionByAPI = BannerPosition::Undefined;
    lifecycle->RestoreImpression();
}

void BannerAds::RestoreImpression() {
    if (const auto& lifecycle = state().bannerLifecycle) lifecycle->RestoreImpression();
}

void BannerAds::SetBannerActiveInternal(bool active) {
    const auto& view = state().bannerView;
    if (active && view) {
        AdvertEvents::OnBannerShown().Invoke();
        view->SetActive(true);
        return;
    }
    AdvertEvents::OnBannerHidden().Invoke();
    if (view) view->SetActive(false);
}

const std::shared_ptr<platform::ads::AdView>& BannerAds::bannerView() { return state().bannerView; }
void BannerAds::set_bannerView(std::shared_ptr<platform::ads::AdView> view) { state().bannerView = std::move(view); }
const std::shared_ptr<BaseBannerLifecycle>& BannerAds::bannerLifecycle() { return state().bannerLifecycle; }
void BannerAds::set_bannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle) {
    state().bannerLifecycle = std::move(lifecycle);
}
BannerSize BannerAds::bannerSize() { return state().bannerSize; }
void BannerAds::set_bannerSize(BannerSize size) { state().bannerSize = size; }

void BannerAds::ChooseSize(platform::ads::ManagerBuilder& builder) {
    BannerSize& size = state().bannerSize;
    if (size == BannerSize::None) size = builder.initialBannerSize();
    builder.set_initialBannerSize(BannerSize::None);
    if (size == BannerSize::None) size = BannerSize::Banner;
}

void BannerAds::CallbackBannerImpression(platform::ads::AdView&, const platform::ads::AdMetaData& data) {
    Log("Callback Banner Ad Shown");
    AdvertEvents::CallbackSaveImpression(data);
}

void BannerAds::CallbackBannerFail(platform::ads::AdView&, platform::ads::AdError error) {
    Log("Callback Banner Ad Failed to Show with error: " + engine::EnumToString(error));
}

}  // namespace ZUV::ADS
