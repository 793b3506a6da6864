#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.hpp"
#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "platform/ads/AdTypes.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace platform::ads {
class AdView;
class MediationManager;
}  // namespace platform::ads

namespace ZUV::ADS {

/// The developer menu's advert tools: a line of advert facts in the information text, the
/// "Debug Ads" switch, and a block that shows each kind of advert, follows its load and show
/// events, moves and toggles the banner, opens the backend's per-manager debugger and runs its
/// integration check. While the block is open the backend's interstitial interval is 0;
/// however the menu is left, the interval comes back and the block's subscriptions go.
/// Main thread only.
class HiddenMenuAdsExtension : public CanvasConstructor {
public:
    /// The state one advert kind shows in the block; the show-side state also goes to the ADS
    /// channel as "Hidden menu KIND: STATE".
    struct AdFormat {
        AdKind type = AdKind::Banner;
        /// A rewarded advert completed since it was last shown.
        bool completeCalled = false;
        engine::Ref<engine::Text> adStatus;
        engine::Ref<engine::InputField> lastAdNetwork;
        engine::Ref<engine::Text> adReadyInfo;

        void Loaded();
        void LoadFailed(const std::string& error);
        void Shown();
        /// Shown, then the network (and creative) of the impression.
        void Shown(const platform::ads::AdMetaData& meta);
        void ShowFailed(const std::string& error);
        void Clicked();
        void Completed();
        void Closed();
        /// "Last KIND: network", or "Last KIND information not found" for an empty one.
        void LastNetwork(const std::string& network);
    };

    /// Rows and lines of the block.
    static constexpr float kTitleHeight = 32;
    static constexpr float kRowHeight = 75;
    static constexpr float kNetworkHeight = 32;
    static constexpr float kNetworkAdvance = 42;

    /// Adds the four entries to the developer menu's registry.
    static void RegisterMenuEntries();

    /// BuildInfo: the backend's version, audience, intervals and consent, one line.
    static void AddAdsInfo(std::string& infoBuilder);
    /// Utility: the "Debug Ads" switch (the ADS channel and the backend's debug mode).
    static void AddDebugModeToggle(engine::Transform* parent);
    /// GUIBlock: a new block below `contentHeight`; the content height below it.
    static float OnCreateMenu(engine::UiRect* parent, float contentHeight);
    /// OnClosed: closes the open block.
    static void OnClosedMenu();
    /// The block open now, or none.
    static const std::shared_ptr<HiddenMenuAdsExtension>& instance();

    engine::Ref<engine::UiRect> contentRect;
    std::shared_ptr<platform::ads::MediationManager> adManager;
    engine::Ref<engine::Toggle> bannerDownToggle;
    /// Indexed by AdKind: Banner, Interstitial, Rewarded.
    std::array<AdFormat, 3> adFormats;
    /// The backend's interstitial interval while the block is open.
    double interstiitalInterval = 0;

    HiddenMenuAdsExtension();

    /// Builds the block into `parent` from `contentHeight` down; the height below it.
    float Build(engine::UiRect* parent, float contentHeight);
    /// Gives the interval back, drops the subscriptions and hands the banner back to the scene
    /// rules a second later. Once only.
    void Close();

    void ShowInterstitial();
    void ShowRewarded();
    void SetBannerVisible(bool visible);
    /// "Ad Bot|Top": moves the banner to the same column on the bottom (true) or top side.
    void SetBannerBottom(bool bottom);
    /// "Ad Left", "Ad Center", "Ad Right" (0, 1, 2) on the side "Ad Bot|Top" shows.
    void SetBannerColumn(int column);
    /// Opens the backend's debugger of the manager at `index`.
    static void OpenDebugger(int index);
    /// Keeps the banner clear of the menu: the content's holder gives up the banner's side.
    void ApplyAnchors(bool bottom) const;

private:
    /// Holds the block while its window lives, and closes it when the window goes (the menu
    /// left any way).
    class Holder final : public engine::Component {
    public:
        std::shared_ptr<HiddenMenuAdsExtension> block;
        void OnDestroy() override;
    };

    float BuildKind(AdKind kind, float y);
    void Subscribe();
    template <typename Event, typename F>
    void Hold(Event& event, F reaction);
    void OnInterstitialClosedFromBlock();
    AdFormat& Format(AdKind kind) { return adFormats[static_cast<std::size_t>(kind)]; }

    std::shared_ptr<platform::ads::AdView> bannerView_;
    std::vector<std::function<void()>> unsubscribe_;
    bool closed_ = false;
};

}  // namespace ZUV::ADS
