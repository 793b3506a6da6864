/*
 * Adds advert tools to the developer menu through registered entries, of which the block entry
 * does the bulk of the work. OnCreateMenu creates a block, stores it in the context and in a
 * Holder, and calls Build, which lays out the rows, saves and zeroes the interstitial interval and
 * subscribes to advert events. From then on the events write into the AdFormat of their kind.
 * Close undoes the interval and the subscriptions; the closing entry and the Holder's destruction
 * both lead there, and the first one does the work.
 */
#include "devmenu/HiddenMenuAdsExtension.hpp"

#include <charconv>

#include "devmenu/HiddenMenuExtensions.hpp"
#include "engine/Button.hpp"
#include "engine/Context.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/UiRect.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/MediationManager.hpp"

namespace ZUV::ADS {
namespace {

using platform::ads::AdMediation;
using Utility::HiddenMenuExtension;

struct OpenAdsBlock {
    std::shared_ptr<HiddenMenuAdsExtension> instance;
};

OpenAdsBlock& AdsBlock() { return engine::Context::Of<OpenAdsBlock>(); }

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 30.0 becomes "30" and 0.5 stays "0.5". That text has at most 24 characters, so 32 are enough. It
// is not null-terminated, hence the string built from a range.
std::string AdsNumber(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

// Positions 0-2 are the top side; every higher one counts as the bottom.
bool IsBannerBottom(BannerPosition position) { return static_cast<int>(position) > 2; }

engine::Transform* NewAdsRoot() {
    engine::SceneObject* root = engine::SceneObject::CreateUI("ads");
    return root->rect();
}

// An event can arrive after its text object has gone with the scene, so a dead reference is
// skipped.
void SetAdsText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// The show side is also written to the advert channel, for a tester reading the log.
void SetAdsStatus(const HiddenMenuAdsExtension::AdFormat& format, std::string value) {
    // Logged before the text is set, because the call below moves the value away.
    Utility::ZUVDebugExtensions::Log(Utility::ZUVDebug::ADS,
                                     "Hidden menu " + engine::EnumToString(format.type) + ": " + value);
    SetAdsText(format.adStatus, std::move(value));
}

engine::Text* AddRowText(engine::Transform* row, std::string name) {
    engine::Text* text = CanvasConstructor::AddText(row, {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
    text->color = {1, 1, 1, 1};
    text->gameObject().set_name(std::move(name));
    return text;
}

// Controls are named after their labels, so that a tester's script can find them.
template <typename Control>
Control* NamedControl(Control* control, std::string name) {
    control->gameObject().set_name(std::move(name));
    return control;
}

}  // namespace

void HiddenMenuAdsExtension::AdFormat::Loaded() { SetAdsText(adReadyInfo, "Ready"); }
void HiddenMenuAdsExtension::AdFormat::LoadFailed(const std::string& error) { SetAdsText(adReadyInfo, "Failed: " + error); }

void HiddenMenuAdsExtension::AdFormat::Shown() {
    // Cleared at each show, so that the completion of one rewarded advert is not counted for the
    // next.
    completeCalled = false;
    SetAdsStatus(*this, "Visible");
}

void HiddenMenuAdsExtension::AdFormat::Shown(const platform::ads::AdMetaData& meta) {
    Shown();
    // Network "Net" with creative "42" reads "Net(42)"; without a creative the brackets are left
    // out.
    LastNetwork(meta.creativeIdentifier.empty() ? meta.network : meta.network + "(" + meta.creativeIdentifier + ")");
}

void HiddenMenuAdsExtension::AdFormat::ShowFailed(const std::string& error) { SetAdsStatus(*this, "Show failed: " + error); }
void HiddenMenuAdsExtension::AdFormat::Clicked() { SetAdsStatus(*this, "Clicked"); }

void HiddenMenuAdsExtension::AdFormat::Completed() {
    completeCalled = true;
    SetAdsStatus(*this, "Completed");
}

void HiddenMenuAdsExtension::AdFormat::Closed() {
    // Banners and interstitials have no reward to lose, so their closing counts as completion. For
    // a rewarded advert the flag decides: shown, completed, closed ends as "Reward received",
    // while shown, closed ends as "Reward failed". The completion therefore has to be reported
    // before the closing.
    if (type != AdKind::Rewarded) return SetAdsStatus(*this, "Completed");
    SetAdsStatus(*this, completeCalled ? "Reward received" : "Reward failed");
}

void HiddenMenuAdsExtension::AdFormat::LastNetwork(const std::string& network) {
    if (!lastAdNetwork) return;
    const std::string kind = engine::EnumToString(type);
    lastAdNetwork->set_text(network.empty() ? "Last " + kind + " information not found"
                                            : "Last " + kind + ": " + network);
}

void HiddenMenuAdsExtension::RegisterMenuEntries() {
    using Utility::HiddenMenuExtensions;
    // Entries run from the highest priority down: 100 puts the advert line ahead of information
    // entries left at the default 0, and -100 puts the block below other blocks at 0. Each name
    // given here is what the log shows when its operation fails.
    HiddenMenuExtensions::Add(HiddenMenuExtension::BuildInfo, "ZUV.ADS.HiddenMenuAdsExtension.AddAdsInfo", &AddAdsInfo,
                              100);
    HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "ZUV.ADS.HiddenMenuAdsExtension.AddDebugModeToggle",
                              &AddDebugModeToggle);
    HiddenMenuExtensions::Add(HiddenMenuExtension::GUIBlock, "ZUV.ADS.HiddenMenuAdsExtension.OnCreateMenu", &OnCreateMenu,
                              -100);
    HiddenMenuExtensions::Add(HiddenMenuExtension::OnClosed, "ZUV.ADS.HiddenMenuAdsExtension.OnClosedMenu",
                              &OnClosedMenu);
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& infoBuilder) {
    const AdMediation::Settings& settings = AdMediation::settings();
    infoBuilder += std::string("AdMediation: <b>") + AdMediation::GetSDKVersion() + "</b>|Audience:<b>" +
                   engine::EnumToString(settings.taggedAudience) + "</b>|Inter delay:<b>" +
                   AdsNumber(settings.interstitialInterval) + "</b>|Banner refresh:<b>" +
                   AdsNumber(settings.bannerRefreshInterval) + "</b>|Consent:<b>" +
                   engine::EnumToString(settings.userConsent) + "</b>\n";
}

// The switch takes its first position from the backend's debug flag; a flip writes that flag and
// the log channel together.
void HiddenMenuAdsExtension::AddDebugModeToggle(engine::Transform* parent) {
    NamedControl(AddToggle(parent, "Debug Ads", AdMediation::settings().isDebugMode,
                    [](ChangeToggle&, bool on) {
                        Utility::ZUVDebugExtensions::SetEnabled(Utility::ZUVDebug::ADS, on);
                        AdMediation::settings().isDebugMode = on;
                    }),
          "Debug Ads");
}

// The block has two owners. The context slot serves instance() and OnClosedMenu; the Holder, a
// component in the scene, covers a menu that goes away without its closing entry being run.
float HiddenMenuAdsExtension::OnCreateMenu(engine::UiRect* parent, float contentHeight) {
    auto block = std::make_shared<HiddenMenuAdsExtension>();
    AdsBlock().instance = block;
    block->baseObject->parent()->AddComponent<Holder>()->block = block;
    return block->Build(parent, contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    // The slot is emptied before Close runs, so instance() already reports no block during the
    // closing, and a second call finds nothing to close.
    if (const auto block = std::exchange(AdsBlock().instance, nullptr)) block->Close();
}

const std::shared_ptr<HiddenMenuAdsExtension>& HiddenMenuAdsExtension::instance() { return AdsBlock().instance; }

HiddenMenuAdsExtension::HiddenMenuAdsExtension() : CanvasConstructor("Ads Manager", NewAdsRoot()) {
    // AdFormat defaults to Banner, so every slot needs its own kind before a handler names it in
    // the log or Closed chooses its text.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) Format(kind).type = kind;
}

float HiddenMenuAdsExtension::Build(engine::UiRect* parent, float contentHeight) {
    try {
        // When the backend is not supported adManager stays null; BuildKind and Subscribe test it
        // before they use it.
        adManager = AdMediation::BuildManager().Initialize();
    } catch (const platform::ads::NotSupportedError&) {
        adManager = nullptr;  // the block still shows what AdsManager knows
    }
    // Set first, because ApplyAnchors and BuildKind both read it.
    contentRect = parent;
    ApplyAnchors(IsBannerBottom(AdsManager::GetAdPos()));
    // y is the distance from the content's top to the next free spot. Starting at 200, the title
    // ends at 232, the interstitial rows at 349, the rewarded rows at 466 and the banner rows,
    // which have one row more, at 658; the backend row then makes the result 733.
    float y = contentHeight;
    NamedControl(AddText("- - - ADS - - -", parent, kTitleHeight, y), "Ads title")->color = {1, 1, 1, 1};
    y += kTitleHeight;
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) y = BuildKind(kind, y);
    engine::UiRect* row = NamedControl(AddHorizontal(parent, kRowHeight, y), "Backend row");
    const int managers = static_cast<int>(AdMediation::preset().managerIds.size());
    for (int i = 0; i < managers; ++i)
        NamedControl(AddButton(row, "Open Debugger " + std::to_string(i), [i] { OpenDebugger(i); }),
              "Open Debugger " + std::to_string(i));
    NamedControl(AddButton(row, "ValidateAd", [] { AdMediation::ValidateIntegration(); }), "ValidateAd");
    // The saving has to come before the zeroing: Close writes this value back to the backend.
    interstiitalInterval = AdMediation::settings().interstitialInterval;
    AdMediation::settings().interstitialInterval = 0;
    // Comes after the rows, so that the first event already finds texts to write to.
    Subscribe();
    return y + kRowHeight;
}

float HiddenMenuAdsExtension::BuildKind(AdKind kind, float y) {
    engine::Transform* parent = contentRect.get();
    const std::string name = engine::EnumToString(kind);
    engine::UiRect* row = NamedControl(AddHorizontal(parent, kRowHeight, y), name + " row");
    if (kind == AdKind::Interstitial) NamedControl(AddButton(row, "Interstitial", [this] { ShowInterstitial(); }), name);
    if (kind == AdKind::Rewarded) NamedControl(AddButton(row, "Rewarded", [this] { ShowRewarded(); }), name);
    if (kind == AdKind::Banner)
        NamedControl(AddToggle(row, "Banner", AdsManager::GetBannerVisible(),
                        [this](ChangeToggle&, bool on) { SetBannerVisible(on); }),
              name);
    AdFormat& format = Format(kind);
    // "Ready" and "Status" only name the objects. What they display is written later by the
    // AdFormat methods.
    format.adReadyInfo = AddRowText(row, "Ready");
    format.adStatus = AddRowText(row, "Status");
    y += kRowHeight;
    // The banner alone gets a second row, for its side and column, which moves its network field
    // 75 further down.
    if (kind == AdKind::Banner) {
        engine::UiRect* sides = NamedControl(AddHorizontal(parent, kRowHeight, y), "Banner place");
        bannerDownToggle = NamedControl(AddToggle(sides, "Ad Bot|Top", IsBannerBottom(AdsManager::GetAdPos()),
                                           [this](ChangeToggle&, bool on) { SetBannerBottom(on); }),
                                 "Ad Bot|Top");
        NamedControl(AddButton(sides, "Ad Left", [this] { SetBannerColumn(0); }), "Ad Left");
        NamedControl(AddButton(sides, "Ad Center", [this] { SetBannerColumn(1); }), "Ad Center");
        NamedControl(AddButton(sides, "Ad Right", [this] { SetBannerColumn(2); }), "Ad Right");
        y += kRowHeight;
    }
    engine::InputField* network = NamedControl(AddInputField(parent), name + " network");
    engine::UiRect* rect = network->gameObject().rect();
    // Pivot and anchors lie on the top edge, so the downward distance y becomes a negative
    // position, and a zero width delta stretches the field across the parent. The field is 32 high
    // but y advances by 42, which leaves a gap of 10 before the next row.
    rect->pivot = {0.5f, 1};
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, -y};
    rect->sizeDelta = {0, kNetworkHeight};
    network->gameObject().GetComponent<engine::Image>()->color = kButtonColor;
    format.lastAdNetwork = network;
    y += kNetworkAdvance;
    // An advert loaded before the block subscribed may send it no further event, so readiness is
    // asked for once here.
    if (adManager && adManager->IsReadyAd(kind)) format.Loaded();
    format.LastNetwork(AdsManager::GetInfoLastActiveAd(kind));
    return y;
}

template <typename Event, typename F>
void HiddenMenuAdsExtension::Hold(Event& event, F reaction) {
    const typename std::remove_reference_t<Event>::Handler handler(std::move(reaction));
    event += handler;
    unsubscribe_.push_back([&event, handler] { event -= handler; });
}

void HiddenMenuAdsExtension::Subscribe() {
    // The reactions capture references into adFormats. It is a fixed-size member array, so they
    // stay valid as long as the block lives, and Close removes them before that ends.
    AdFormat& banner = Format(AdKind::Banner);
    AdFormat& inter = Format(AdKind::Interstitial);
    AdFormat& rewarded = Format(AdKind::Rewarded);
    Hold(AdsManager::OnBannerShown(), [&banner] { banner.Shown(); });
    // A hidden banner goes through Closed as well, so its status reads "Completed".
    Hold(AdsManager::OnBannerHidden(), [&banner] { banner.Closed(); });
    Hold(AdsManager::OnInterstitialShown(), [&inter] { inter.Shown(); });
    Hold(AdsManager::OnInterstitialClosed(), [&inter] { inter.Closed(); });
    Hold(AdsManager::OnRewardedShown(), [&rewarded] { rewarded.Shown(); });
    Hold(AdsManager::OnRewardedComplete(), [&rewarded] { rewarded.Completed(); });
    Hold(AdsManager::OnRewardedClosed(), [&rewarded] { rewarded.Closed(); });
    // The AdsManager events above are followed even without a backend; the ones below need its
    // manager.
    if (!adManager) return;
    using platform::ads::AdError;
    // Kept in a member, not a local, because the recorded undo steps refer to this view's events.
    bannerView_ = adManager->GetAdView(AdsManager::bannerSize());
    Hold(bannerView_->OnLoaded, [&banner](platform::ads::AdView&) { banner.Loaded(); });
    Hold(bannerView_->OnFailed,
         [&banner](platform::ads::AdView&, AdError error) { banner.LoadFailed(AdMediation::ErrorMessage(error)); });
    // The impression brings the advert's metadata, so this reaction fills in the network line as
    // well as the status.
    Hold(bannerView_->OnImpression,
         [&banner](platform::ads::AdView&, const platform::ads::AdMetaData& meta) { banner.Shown(meta); });
    Hold(adManager->OnInterstitialAdFailedToShow, [&inter](const std::string& error) { inter.ShowFailed(error); });
    Hold(adManager->OnInterstitialAdClicked, [&inter] { inter.Clicked(); });
    Hold(adManager->OnInterstitialAdLoaded, [&inter] { inter.Loaded(); });
    Hold(adManager->OnInterstitialAdFailedToLoad,
         [&inter](AdError error) { inter.LoadFailed(AdMediation::ErrorMessage(error)); });
    Hold(adManager->OnRewardedAdFailedToShow, [&rewarded](const std::string& error) { rewarded.ShowFailed(error); });
    Hold(adManager->OnRewardedAdClicked, [&rewarded] { rewarded.Clicked(); });
    Hold(adManager->OnRewardedAdLoaded, [&rewarded] { rewarded.Loaded(); });
    Hold(adManager->OnRewardedAdFailedToLoad,
         [&rewarded](AdError error) { rewarded.LoadFailed(AdMediation::ErrorMessage(error)); });
}

void HiddenMenuAdsExtension::Close() {
    // A second run would write the saved interval over a value set since the first one.
    if (std::exchange(closed_, true)) return;
    AdMediation::settings().interstitialInterval = interstiitalInterval;
    for (const auto& unsubscribe : std::exchange(unsubscribe_, {})) unsubscribe();
    // ShowInterstitial adds this handler directly, not through Hold, so the list above does not
    // cover it. It is still attached when the menu closes before the interstitial does.
    AdsManager::OnInterstitialClosed() -= {this, &HiddenMenuAdsExtension::OnInterstitialClosedFromBlock};
    AdsManager::ResetLastInterstitialTime();
    // The lambda captures nothing, so it touches no block state when it runs after the closing.
    DelayedCallHandler::Invoke(this, [] { AdsManager::RefreshSmallBannerForCurrentScene(); }, 1, false, true);
}

void HiddenMenuAdsExtension::ShowInterstitial() {
    if (baseObject) baseObject->SetActive(false);
    // Attached before the show call, so that a closing reported during that call is caught too.
    AdsManager::OnInterstitialClosed() += {this, &HiddenMenuAdsExtension::OnInterstitialClosedFromBlock};
    AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::OnInterstitialClosedFromBlock() {
    if (baseObject) baseObject->SetActive(true);
    // The handler removes itself, so each showing from the block is answered once and
    // interstitials shown elsewhere later do not reach it.
    AdsManager::OnInterstitialClosed() -= {this, &HiddenMenuAdsExtension::OnInterstitialClosedFromBlock};
    Format(AdKind::Interstitial).LastNetwork(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial));
}

void HiddenMenuAdsExtension::ShowRewarded() {
    if (baseObject) baseObject->SetActive(false);
    AdsManager::ShowRewardedVideoAd();
}

void HiddenMenuAdsExtension::SetBannerVisible(bool visible) {
    // Nothing is called when the banner is already in the wanted state.
    if (visible == AdsManager::GetBannerVisible()) return;
    if (visible) AdsManager::ShowSmallBanner();
    else AdsManager::HideSmallBanner();
}

void HiddenMenuAdsExtension::SetBannerBottom(bool bottom) {
    const BannerPosition position = AdsManager::GetAdPos();
    // This test also keeps the sum below in range: a banner at 4 that is asked to go to the bottom
    // stays there and does not become 7.
    if (IsBannerBottom(position) == bottom) return;
    // The two sides list the same columns three values apart: 1 on the top side becomes 4 on the
    // bottom, and 4 goes back to 1.
    const int moved = static_cast<int>(position) + (bottom ? 3 : -3);
    AdsManager::SetBannerPosition(static_cast<BannerPosition>(moved));
    ApplyAnchors(bottom);
}

// The column indexes the arrays directly, so it must be 0, 1 or 2, as the three buttons pass. The
// side comes from the toggle, and a missing toggle means the top.
void HiddenMenuAdsExtension::SetBannerColumn(int column) {
    static constexpr BannerPosition kTop[] = {BannerPosition::TopLeft, BannerPosition::TopCenter,
                                              BannerPosition::TopRight};
    static constexpr BannerPosition kBottom[] = {BannerPosition::BottomLeft, BannerPosition::BottomCenter,
                                                 BannerPosition::BottomRight};
    const bool bottom = bannerDownToggle && bannerDownToggle->isOn();
    AdsManager::SetBannerPosition((bottom ? kBottom : kTop)[column]);
}

// A fresh builder: selecting another manager must not change the one the ads manager uses.
void HiddenMenuAdsExtension::OpenDebugger(int index) {
    try {
        // An empty result from Initialize is skipped silently, while an unsupported backend ends
        // as a warning in the log and does not reach the button's caller.
        if (const auto manager = AdMediation::NewBuilder().WithManagerIdAtIndex(index).Initialize())
            manager->InvokeByName("TryOpenDebugger");
    } catch (const platform::ads::NotSupportedError& e) {
        Utility::ZUVDebugExtensions::Warning(Utility::ZUVDebug::ADS, e.what());
    }
}

void HiddenMenuAdsExtension::ApplyAnchors(bool bottom) const {
    if (!contentRect) return;
    engine::UiRect* holder = contentRect->gameObject().parent() ? contentRect->gameObject().parent()->rect() : nullptr;
    if (!holder) return;
    // Only the vertical anchors change. For a bottom banner the holder spans 0.17 to 1, for a top
    // one 0 to 0.83; in a parent 1000 high that leaves 170 to the banner.
    holder->anchorMin = {holder->anchorMin.x, bottom ? 0.17f : 0};
    holder->anchorMax = {holder->anchorMax.x, bottom ? 1 : 0.83f};
}

void HiddenMenuAdsExtension::Holder::OnDestroy() {
    // The slot may already hold the block of a newer menu, which must stay. Closing a block that
    // OnClosedMenu has closed before does nothing.
    if (AdsBlock().instance == block) AdsBlock().instance = nullptr;
    block->Close();
}

}  // namespace ZUV::ADS
