/*
 * Drives the wait for a usable network in two ways: by calling MoveNext by hand to see single
 * answers, and by running it as a coroutine through frames. The tests set the reachability, and
 * where it matters the WiFi-only setting, then read the outcome from the coroutine's flag,
 * dialogVisible or the current panel. The last two tests cover NoInternetPlug, which turns the
 * same reachability into the active state of a scene object.
 */
#include <memory>
#include <string>

#include "engine/Application.hpp"
#include "engine/Button.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SystemInfo.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/NetworkReachabilityHandler.hpp"
#include "ui_services/NoInternetPlug.hpp"
#include "ui_services/WaitAllowInternet.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

using engine::NetworkReachability;
using ZUV::NetworkReachabilityHandler;
using ZUV::WaitAllowInternet;
using ZUV::WarningPanel;

class WaitAllowInternetTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        Step();
    }
    static void Network(NetworkReachability network) { engine::Application::set_internetReachability(network); }
    // Starts `wait` as loading code yields it; answers whether it still runs after a frame.
    std::shared_ptr<bool> Start(std::shared_ptr<WaitAllowInternet> wait) {
        // The flag sits on the heap, shared with the coroutine frame, so the coroutine can write
        // it even after the test's own variables are gone.
        auto running = std::make_shared<bool>(true);
        ZUV::CoroutineHandler::Start(RunWait(std::move(wait), running).Share());
        return running;
    }
    // Both pointers come by value and so live in the coroutine's frame while it is suspended;
    // references would dangle once Start returns.
    static engine::Coroutine RunWait(std::shared_ptr<WaitAllowInternet> wait, std::shared_ptr<bool> running) {
        // The next line runs only after the yielded wait has finished, so false means that the
        // wait ended by itself.
        co_yield std::shared_ptr<engine::IEnumerator>(std::move(wait));
        *running = false;
    }
    // No panel reads as an empty text, so a comparison fails with a message and no null instance
    // is followed.
    static std::string Message() { return WarningPanel::IsShown() ? WarningPanel::Instance()->warning_text->text : ""; }
};

TEST_F(WaitAllowInternetTest, AUsableNetworkEndsTheWaitWithoutAPanel) {
    struct Case {
        NetworkReachability network;
        bool wifiOnly;
        bool waits;
    };
    using N = NetworkReachability;
    // The carrier network comes twice because the setting decides there: it ends the wait with
    // WiFi-only off and keeps it going with WiFi-only on.
    for (const Case& c : {Case{N::ReachableViaLocalAreaNetwork, true, false}, Case{N::ReachableViaCarrierDataNetwork, false, false},
                          Case{N::ReachableViaCarrierDataNetwork, true, true}, Case{N::NotReachable, false, true}}) {
        Network(c.network);
        NetworkReachabilityHandler::set_isUseWiFiOnly(c.wifiOnly);
        auto wait = NetworkReachabilityHandler::WaitAllowLoading();
        EXPECT_EQ(wait->MoveNext(), c.waits);
        // A repeated call must give the same answer, also after the wait has ended.
        EXPECT_EQ(wait->MoveNext(), c.waits);
        EXPECT_EQ(wait->dialogVisible, c.waits) << static_cast<int>(c.network);
        // The current panel is static state, so it is hidden before the next case starts.
        WarningPanel::Hide();
    }
}

TEST_F(WaitAllowInternetTest, WithoutANetworkTheWaitingPanelStaysUntilWiFiComes) {
    Network(NetworkReachability::NotReachable);
    auto running = Start(NetworkReachabilityHandler::WaitAllowLoading());
    Step(2);
    EXPECT_EQ(Message(), "Waiting for network connection");
    // The pointer tells the same panel from a new one with the same text.
    const WarningPanel* panel = WarningPanel::Instance();
    Advance(5);
    EXPECT_TRUE(*running);
    EXPECT_EQ(WarningPanel::Instance(), panel);  // shown once for the one network state
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    EXPECT_FALSE(*running);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WaitAllowInternetTest, ChangingToACarrierNetworkWithWiFiOnlyShowsTheWiFiWarningAndCancelEndsTheWait) {
    NetworkReachabilityHandler::set_isUseWiFiOnly(true);
    Network(NetworkReachability::NotReachable);
    auto running = Start(NetworkReachabilityHandler::WaitAllowLoading());
    Step(2);
    Network(NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    EXPECT_FALSE(WarningPanel::IsShown());  // the change hides the old panel first
    // One frame notices the change and hides the old panel; this one shows the panel for the new
    // state.
    Step();
    EXPECT_EQ(Message(), "Recommended to use WiFi only");
    WarningPanel* warning = WarningPanel::Instance();
    EXPECT_EQ(warning->toggle_text->text, "Using WiFi only");
    EXPECT_TRUE(warning->toggle->isOn());
    // Cancelling switches WiFi-only off. The carrier network then counts as usable, so a later
    // frame ends the wait without a change of network.
    ASSERT_TRUE(Click(&warning->cancel_button->gameObject()));
    Step();
    EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
    Step();
    EXPECT_FALSE(*running);
}

TEST_F(WaitAllowInternetTest, AcceptingTheWiFiWarningKeepsTheToggleAndTheWait) {
    NetworkReachabilityHandler::set_isUseWiFiOnly(true);
    Network(NetworkReachability::ReachableViaCarrierDataNetwork);
    auto running = Start(NetworkReachabilityHandler::WaitAllowLoading());
    Step(3);
    WarningPanel* warning = WarningPanel::Instance();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(Click(&warning->accept_button->gameObject()));
    // The setting stays on, so the carrier network is still not enough; three frames give the wait
    // a chance to show the warning again, which it must not take.
    Step(3);
    EXPECT_TRUE(NetworkReachabilityHandler::isUseWiFiOnly());
    EXPECT_TRUE(*running);
    EXPECT_FALSE(WarningPanel::IsShown());  // accepted once for this state
}

TEST_F(WaitAllowInternetTest, ThePredicatesEndTheWaitOrHoldThePanelBack) {
    Network(NetworkReachability::NotReachable);
    // The predicates capture these by reference, so a change here reaches the next MoveNext. The
    // first says whether to go on waiting, the second whether the panel may be shown.
    bool keepWaiting = true, display = false;
    auto wait = NetworkReachabilityHandler::WaitAllowLoading([&] { return keepWaiting; }, [&] { return display; });
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_FALSE(wait->dialogVisible);
    display = true;
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_TRUE(wait->dialogVisible);
    keepWaiting = false;
    // The network is still missing: the predicate alone ends the wait and takes the panel away
    // with it.
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_FALSE(wait->dialogVisible);
}

TEST_F(WaitAllowInternetTest, TheWaitingTextFollowsTheInterfaceLanguage) {
    EXPECT_EQ(NetworkReachabilityHandler::GetWaitingText(), "Waiting for network connection");
    engine::DeviceInfo device = engine::SystemInfo::Info();
    device.language = engine::SystemLanguage::Russian;
    engine::SystemInfo::Configure(device);
    // The text is chosen at the call, so the new language counts at once.
    EXPECT_EQ(WaitAllowInternet::GetWaitingText(), "Ожидание сетевого подключения");
}

TEST_F(WaitAllowInternetTest, ThePlugShowsExactlyWhileOfflineCheckedEverySecond) {
    auto* holder = engine::SceneObject::Create("Holder");
    auto* plug = engine::SceneObject::Create("Plug");
    auto* component = holder->AddComponent<ZUV::NoInternetPlug>();
    component->plug = plug;
    Network(NetworkReachability::NotReachable);
    // The plug was assigned after the component had been added to an active object, so a refresh
    // by hand brings it up to date.
    component->Refresh();
    EXPECT_TRUE(plug->activeSelf());
    Network(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Just over the one-second period, so one check is sure to fall within it.
    Advance(1.1);
    EXPECT_FALSE(plug->activeSelf());
    holder->SetActive(false);
    Network(NetworkReachability::NotReachable);
    Advance(2);
    EXPECT_FALSE(plug->activeSelf());  // disabled, it checks no more
    holder->SetActive(true);
    // No time has passed since the holder was switched on, so enabling itself makes a check.
    EXPECT_TRUE(plug->activeSelf());
}

TEST_F(WaitAllowInternetTest, APlugForAssetBundlesOnlyIsIdleWithoutThem) {
    ZUV::ZUVSettings::settings().asset_bundle_storage_enabled = false;
    Network(NetworkReachability::NotReachable);
    auto* holder = engine::SceneObject::Create("Holder");
    // An inactive holder leaves time to set the fields before the component is first enabled.
    holder->SetActive(false);
    auto* plug = engine::SceneObject::Create("Plug");
    // Hidden beforehand, so a check that ran in spite of the setting would show up as an active
    // plug.
    plug->SetActive(false);
    auto* component = holder->AddComponent<ZUV::NoInternetPlug>();
    component->plug = plug;
    component->forAssetBundlesOnly = true;
    holder->SetActive(true);
    Advance(2);
    EXPECT_FALSE(plug->activeSelf());
}

}  // namespace
