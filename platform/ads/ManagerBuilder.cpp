/*
 * Collects the options of a mediation manager and turns them into one on Initialize. The calls
 * before it just store values; Initialize looks the selected identifier up and creates a manager
 * if none exists, then hands over the listeners. The builder keeps its configuration afterwards,
 * so a second Initialize adds the same listeners again.
 */
#include "platform/ads/ManagerBuilder.hpp"

#include "platform/ads/AdMediation.hpp"
#include "platform/ads/MediationManager.hpp"

namespace platform::ads {

ManagerBuilder::ManagerBuilder(int defaultAllowedFormats, std::vector<std::string> managerIds,
                               BannerSize initialBannerSize)
    : defaultAllowedFormats_(defaultAllowedFormats),
      managerIds_(std::move(managerIds)),
      initialBannerSize_(initialBannerSize),
      enabledFormats_(defaultAllowedFormats) {}

ManagerBuilder& ManagerBuilder::WithEnabledAdTypes(int formats) {
    enabledFormats_ = formats;
    return *this;
}

ManagerBuilder& ManagerBuilder::WithMediationExtras(const std::string& key, const std::string& value) {
    extras_[key] = value;
    return *this;
}

ManagerBuilder& ManagerBuilder::ClearMediationExtras() {
    extras_.clear();
    return *this;
}

ManagerBuilder& ManagerBuilder::WithCompletionListener(std::vector<InitializationListener> listeners) {
    listeners_ = std::move(listeners);
    return *this;
}

ManagerBuilder& ManagerBuilder::WithManagerIdAtIndex(int index) {
    // selected_ starts at 0 and changes here alone, so with a non-empty identifier list it is a
    // valid index.
    if (index >= 0 && static_cast<std::size_t>(index) < managerIds_.size()) selected_ = static_cast<std::size_t>(index);
    return *this;
}

std::shared_ptr<MediationManager> ManagerBuilder::Initialize() {
    if (!AdMediation::preset().supported) throw NotSupportedError("The ad mediation is not supported on this platform");
    if (managerIds_.empty()) throw std::invalid_argument("No manager identifier is configured");
    // A manager initialised again keeps its kinds and loads; its new listeners are told.
    auto manager = AdMediation::Manager(managerIds_[selected_]);
    // Enabled formats and extras reach a new manager only; for an existing one they have no effect
    // here.
    if (!manager) manager = AdMediation::Adopt(managerIds_[selected_], enabledFormats_, extras_);
    manager->AddListeners(listeners_);
    return manager;
}

}  // namespace platform::ads
