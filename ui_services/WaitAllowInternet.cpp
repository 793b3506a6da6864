/*
 * Polls the network on each MoveNext and ends the wait once it is usable or the caller's predicate
 * gives up. The panel's buttons do not end the wait themselves: they change the shared Wi-Fi-only
 * choice, which the next MoveNext reads.
 */
#include "ui_services/WaitAllowInternet.hpp"

#include <memory>

#include "engine/Application.hpp"
#include "engine/Context.hpp"
#include "localization/LocalizationManager.hpp"
#include "ui_services/WarningPanel.hpp"

namespace ZUV {
namespace {

using engine::NetworkReachability;

struct WifiChoice {
    bool wifiOnly = false;
};

bool InterfaceIsRussian() { return LocalizationManager::GetLanguage() == Languages::Language::Russian; }

}  // namespace

WaitAllowInternet::WaitAllowInternet(Predicate isStillWaitReachable, Predicate isDisplayDialog)
    : IsStillWaitReachable(std::move(isStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

bool WaitAllowInternet::isUseWiFiOnly() { return engine::Context::Of<WifiChoice>().wifiOnly; }

void WaitAllowInternet::set_isUseWiFiOnly(bool wifiOnly) { engine::Context::Of<WifiChoice>().wifiOnly = wifiOnly; }

std::string WaitAllowInternet::GetWaitingText() {
    return InterfaceIsRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::MoveNext() {
    const NetworkReachability network = engine::Application::internetReachability();
    const bool onCarrier = network == NetworkReachability::ReachableViaCarrierDataNetwork;
    if (network == NetworkReachability::ReachableViaLocalAreaNetwork || (onCarrier && !isUseWiFiOnly())) {
        HidePanel();
        return false;
    }
    if (IsStillWaitReachable && !IsStillWaitReachable()) {
        HidePanel();
        return false;
    }
    // The first call without a usable network stops here, since 255 matches no real state, so a
    // panel opens on the second call at the earliest.
    if (static_cast<std::int32_t>(network) != currentReachability) {
        currentReachability = static_cast<std::int32_t>(network);
        HidePanel();
        return true;
    }
    // HidePanel clears dialogVisible, so the panel can open again once the predicate allows it.
    if (isDisplayDialog && !isDisplayDialog()) {
        HidePanel();
        return true;
    }
    // The flag stays true after the user closes the panel, which keeps it from reopening every
    // frame.
    if (!dialogVisible) ShowPanel(onCarrier);
    return true;
}

void WaitAllowInternet::ShowPanel(bool onCarrier) {
    dialogVisible = true;
    if (!onCarrier) {
        panel = &WarningPanel::Show(GetWaitingText(), true).SetEndlessProgress();
        return;
    }
    // The toggle's state is taken when the warning is accepted.
    auto wifiOnly = std::make_shared<bool>(true);
    // On a carrier network this is reached only while Wi-Fi only is on; cancelling, or accepting
    // with the toggle off, lets the next MoveNext finish.
    panel = &WarningPanel::Show(InterfaceIsRussian() ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only", true)
                 .SetToggle(InterfaceIsRussian() ? "Использовать WiFi сеть" : "Using WiFi only",
                            [wifiOnly](bool on) { *wifiOnly = on; })
                 .OnAccept([wifiOnly] { set_isUseWiFiOnly(*wifiOnly); })
                 .OnCancel([] { set_isUseWiFiOnly(false); });
}

// Also called when no panel was opened, hence the null check.
void WaitAllowInternet::HidePanel() {
    dialogVisible = false;
    if (panel) panel->HideMessage();
    panel = nullptr;
}

}  // namespace ZUV
