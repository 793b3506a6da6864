#pragma once

#include <memory>
#include <string>

#include "ui_services/WaitAllowInternet.hpp"

namespace ZUV {

/// The waits for a usable network that loading code yields.
class NetworkReachabilityHandler {
public:
    /// A wait until the network is usable.
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading();
    /// A wait that also ends when `IsStillWaitReachable` answers false, and shows no panel
    /// while `isDisplayDialog` answers false.
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                               WaitAllowInternet::Predicate isDisplayDialog);
    /// Runs WaitAllowLoading() on the persistent runner (the tester's console).
    static void RunWaitAllowLoading();
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static void set_isUseWiFiOnly(bool wifiOnly) { WaitAllowInternet::set_isUseWiFiOnly(wifiOnly); }
    static std::string GetWaitingText() { return WaitAllowInternet::GetWaitingText(); }
};

}  // namespace ZUV
