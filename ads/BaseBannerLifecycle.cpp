/*
 * Turns scene rules, forced commands and fades into the banner view's position and visibility.
 * RestoreImpression is the main path: IsVisible decides, SetPositionNative places the view, and
 * ShowInternal registers this object with OrderedViewsManager. Registration alone does not switch
 * the banner on; OnVisibilityChanged does, when no higher view stands in the way. While
 * screenIsFaded is set, forced commands are only recorded, and OnScreenBecameFullyVisible applies
 * them.
 */
#include "ads/BaseBannerLifecycle.hpp"

#include "engine/Application.hpp"
#include "engine/SceneManager.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/utils/Utils.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/SceneBanner.hpp"
#include "ui_services/OrderedViewsManager.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::ADS {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

namespace {

void LogBanner(const std::string& message) { ZUVDebugExtensions::Log(ZUVDebug::ADS, message); }
std::string Name(BannerPosition position) { return engine::EnumToString(position); }
constexpr const char* kInitScene = "InitScene";

}  // namespace

// Needs a shared_ptr owner, as shared_from_this is used. The previous lifecycle leaves the
// receivers before this one joins, since two of the same class compare equal. Without a previous
// one, nothing here makes this the manager's lifecycle.
void BaseBannerLifecycle::Adopt(const std::shared_ptr<BaseBannerLifecycle>& previous) {
    positionByAPI = BannerPosition::Undefined;
    if (previous) {
        ServiceFade::RemoveReceiver(*previous);
        // The previous one goes: it must not stay listed as a view.
        OrderedViewsManager::RemoveView(previous.get());
        visibleNow = previous->visibleNow;
        shouldVisible = previous->shouldVisible;
        visibleByAPI = previous->visibleByAPI;
        positionByAPI = previous->positionByAPI;
        AdsManager::set_bannerLifecycle(shared_from_this());
        if (shouldVisible) OrderedViewsManager::AddView(this, GetVisibleOrder());
    }
    ServiceFade::AddReceiver(shared_from_this());
}

bool BaseBannerLifecycle::IsAllowedToShow() {
    const auto& lifecycle = AdsManager::bannerLifecycle();
    if (!lifecycle) {
        ZUVDebugExtensions::Warning(ZUVDebug::ADS, "Banner not visible: Banner Lifecycle not found");
        return false;
    }
    // A replaced lifecycle must not drive the banner its successor now owns.
    if (lifecycle.get() != this) return false;
    if (!Utils::isEditor() && !engine::Application::isMobilePlatform()) {
        LogBanner("Banner not visible: current runtime platform not supported!");
        return false;
    }
    if (!AdsManager::bannerView()) {
        LogBanner("Banner not visible: Ad View not created yet");
        return false;
    }
    if (platform::ads::SceneBanner::FindActive()) {
        LogBanner("Banner not visible: Scene Banner found in scene");
        return false;
    }
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) {
        LogBanner("Banner not visible: Ads Manager disabled");
        return false;
    }
    return true;
}

bool BaseBannerLifecycle::IsVisible(const std::string& onScene) {
    // A forced show wins even in InitScene, where the scene rules are not asked.
    if (visibleByAPI == kForcedShown) return true;
    if (visibleByAPI == kNotForced && onScene != kInitScene && IsVisibleOnScene(onScene)) return true;
    if (visibleByAPI == kForcedHidden) LogBanner("Banner not visible: lifecycle is overridden until end of scene.");
    else LogBanner("Banner not visible: Scene " + onScene + " in lifecycle black list");
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& onScene) {
    if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
    if (!onScene.empty()) return GetPositionOnScene(onScene);
    return AdsManager::GetAdPos();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (screenIsFaded) return;
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (!IsVisible(scene)) {
        HideInternal();
        return;
    }
    const BannerPosition position = GetPosition(scene);
    LogBanner("Banner can be visible with position " + Name(position));
    // Placed before it is shown, so it does not appear at the old position first.
    SetPositionNative(position);
    ShowInternal();
}

void BaseBannerLifecycle::ShowInternal() {
    // Set before AddView because OnVisibilityChanged ignores reports while it is false. It stays
    // true when showing is not allowed: the wish is kept.
    shouldVisible = true;
    if (IsAllowedToShow()) {
        OrderedViewsManager::AddView(this, GetVisibleOrder());
        return;
    }
    // No longer allowed (the small kind switched off, a scene banner): a banner this
    // lifecycle shows must not stay on screen.
    if (!visibleNow || AdsManager::bannerLifecycle().get() != this) return;
    // Cleared first, so a hide report during RemoveView matches visibleNow and is ignored.
    visibleNow = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::HideInternal() {
    // With shouldVisible false, OnVisibilityChanged ignores reports caused by the removal, so the
    // view is switched off directly.
    visibleNow = false;
    shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!shouldVisible || visible == visibleNow) return;
    // Without a view visibleNow stays as it was, so a later report of the same value is not taken
    // for a repeat.
    if (!AdsManager::bannerView()) {
        ZUVDebugExtensions::Warning(ZUVDebug::ADS, "Banner requested but Ad View not created yet");
        return;
    }
    visibleNow = visible;
    LogBanner(visible ? "Banner call show in Ad View" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
    if (const auto& view = AdsManager::bannerView()) view->set_position(position);
    // An exception from a subclass hook must not stop RestoreImpression before ShowInternal.
    try {
        OnPositionChanged(position);
    } catch (...) {
        ZUVDebugExtensions::CurrentException(ZUVDebug::ADS, "On position changed");
    }
}

void BaseBannerLifecycle::Show() {
    visibleByAPI = kForcedShown;
    LogBanner("Force show banner until end of scene");
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    visibleByAPI = kForcedHidden;
    LogBanner("Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
    positionByAPI = position;
    LogBanner("Force change banner position to " + Name(position) + " until end of scene");
    if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    visibleByAPI = kNotForced;
    positionByAPI = BannerPosition::Undefined;
    RestoreImpression();
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Forced state is dropped as the fade begins, not as it ends, so a command given during the
    // fade survives it.
    visibleByAPI = kNotForced;
    screenIsFaded = true;
    positionByAPI = BannerPosition::Undefined;
    const BannerPosition onFade = GetPositionOnScreenFade();
    if (onFade == BannerPosition::Undefined) {
        LogBanner("Banner Hidden on screen began to get dark");
        HideInternal();
        return;
    }
    // Also guarantees that the view dereferenced next exists.
    if (!IsAllowedToShow()) return;
    // Goes straight to the view: visibleNow and the ordered-view registration are left as they
    // were.
    AdsManager::bannerView()->set_position(onFade);
    AdsManager::SetBannerActiveInternal(true);
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    // Cleared first, or RestoreImpression would return at once.
    screenIsFaded = false;
    RestoreImpression();
}

}  // namespace ZUV::ADS
