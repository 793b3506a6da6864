#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace ZUV {

class WarningPanel;

/// A frame-routine wait that lasts until the network is usable: reachable over Wi-Fi, or over
/// the carrier network unless Wi-Fi only is asked for. Meanwhile it shows the waiting panel
/// (no network) or the Wi-Fi warning (carrier network), once for each network state.
class WaitAllowInternet : public engine::IEnumerator {
public:
    using Predicate = std::function<bool()>;
    /// The network state before the first frame: none of the real ones.
    static constexpr std::int32_t kUnknownReachability = 255;

    WaitAllowInternet(Predicate isStillWaitReachable = {}, Predicate isDisplayDialog = {});

    /// Only a Wi-Fi network counts as usable (kept for the application's run).
    static bool isUseWiFiOnly();
    static void set_isUseWiFiOnly(bool wifiOnly);
    /// "Waiting for network connection" in the interface language (Russian or English).
    static std::string GetWaitingText();

    /// Answers false when the wait may end; the waits without answer end it too.
    Predicate IsStillWaitReachable;
    /// Answers false while no panel may be shown.
    Predicate isDisplayDialog;
    bool dialogVisible = false;
    std::int32_t currentReachability = kUnknownReachability;
    engine::Ref<WarningPanel> panel;

    /// One frame of the wait: false when it ends.
    bool MoveNext() override;
    engine::Yield Current() const override { return {}; }
    void Reset() override {}

private:
    void ShowPanel(bool onCarrier);
    void HidePanel();
};

}  // namespace ZUV
