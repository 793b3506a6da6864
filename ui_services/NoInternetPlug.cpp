/*
 * Polls the network's reachability through a repeating call that lives from OnEnable to OnDisable,
 * and switches the plug to match.
 */
#include "ui_services/NoInternetPlug.hpp"

#include "engine/Application.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV {

void NoInternetPlug::OnEnable() {
    // Leaves before the repeat starts, so the plug keeps the state it already had.
    if (forAssetBundlesOnly && !ZUVSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    repeat_ = DelayedCallHandler::InvokeRepeating(this, {this, &NoInternetPlug::Refresh}, 1);
}

void NoInternetPlug::OnDisable() {
    DelayedCallHandler::StopDelayedCall(repeat_);
    repeat_ = {};
}

void NoInternetPlug::Refresh() {
    if (!plug) return;
    plug->SetActive(engine::Application::internetReachability() == engine::NetworkReachability::NotReachable);
}

}  // namespace ZUV
