#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdsManager.hpp"
#include "ui_services/IFadeCallbackReceiver.hpp"
#include "ui_services/IOrderedView.hpp"

namespace ZUV::ADS {

/// Decides, scene by scene and across scene changes, whether the small banner is shown and
/// where. It is an ordered view at the lowest order (any other view, or a full-screen advert,
/// hides it) and a fade receiver (it hides while a scene change fades). Forced commands last
/// until the next change begins to fade; one given during a fade applies when it ends.
/// Equal to any lifecycle of exactly the same class. Main thread only.
class BaseBannerLifecycle : public IFadeCallbackReceiver,
                            public IOrderedView,
                            public std::enable_shared_from_this<BaseBannerLifecycle> {
public:
    static constexpr std::uint8_t kNotForced = 0;
    static constexpr std::uint8_t kForcedShown = 1;
    static constexpr std::uint8_t kForcedHidden = 2;

    /// Forced visibility for the rest of the scene: kNotForced, kForcedShown or kForcedHidden.
    std::uint8_t visibleByAPI = kNotForced;
    /// Forced position for the rest of the scene; Undefined when none.
    BannerPosition positionByAPI = BannerPosition::Undefined;
    /// This lifecycle has the banner view shown.
    bool visibleNow = false;
    /// This lifecycle wants the banner shown (it is registered as an ordered view).
    bool shouldVisible = false;
    /// A scene-change fade is in progress.
    bool screenIsFaded = false;

    /// A new lifecycle of type T. With a previous one it takes over its state and its place as
    /// the ads manager's lifecycle; in every case it joins the fade service's receivers.
    template <typename T, typename... A>
    static std::shared_ptr<T> Make(const std::shared_ptr<BaseBannerLifecycle>& previous, A&&... args) {
        auto made = std::make_shared<T>(std::forward<A>(args)...);
        made->Adopt(previous);
        return made;
    }

    /// A new lifecycle of type T replacing the ads manager's current one.
    template <typename T>
    static std::shared_ptr<T> Replace() {
        return Make<T>(AdsManager::bannerLifecycle());
    }

    bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }
    std::size_t GetHashCode() const { return typeid(*this).hash_code(); }

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;
    /// The banner may show in `scene_name`.
    virtual bool IsVisibleOnScene(const std::string&) { return true; }
    /// The order among ordered views; the lowest there is.
    virtual int GetVisibleOrder() { return INT_MIN; }
    virtual BannerPosition GetPositionOnScene(const std::string&) { return BannerPosition::BottomCenter; }
    /// Where the banner stays during a fade; Undefined hides it.
    virtual BannerPosition GetPositionOnScreenFade() { return BannerPosition::Undefined; }
    virtual void OnPositionChanged(BannerPosition) {}

    /// Forced shown until the next scene change.
    void Show();
    /// Forced hidden until the next scene change.
    void Hide();
    /// Forced position until the next scene change.
    void SetPositionInternal(BannerPosition position);
    /// Drops the forced state and applies the current scene's rules.
    void RefreshForCurrentScene();
    /// Shows or hides the banner by the active scene's rules (nothing during a fade).
    void RestoreImpression();
    bool IsVisible() const { return visibleNow; }
    /// Forced shown, or not forced and allowed in `onScene` (never in "InitScene").
    bool IsVisible(const std::string& onScene);
    /// The forced position, else the scene's (with a scene name), else the view's.
    BannerPosition GetPosition(const std::string& onScene);
    /// The banner can be shown at all now; the reason when not is logged.
    bool IsAllowedToShow();
    void ShowInternal();
    void HideInternal();
    void SetPositionNative(BannerPosition position);

protected:
    BaseBannerLifecycle() = default;

private:
    void Adopt(const std::shared_ptr<BaseBannerLifecycle>& previous);
};

}  // namespace ZUV::ADS
