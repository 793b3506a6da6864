#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Delegate.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/ads/AdTypes.hpp"

namespace platform::ads {

/// Thrown by ManagerBuilder::Initialize on a platform the SDK does not support.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a manager's completed initialisation reports.
struct InitialConfiguration {
    std::string error;                                       ///< why it failed; empty for success
    bool isConsentRequired = false;                          ///< the user's region requires a data-processing consent
    ConsentStatus consentStatus = ConsentStatus::Undefined;  ///< the user's answer so far
};

/// Told when a manager's initialisation completes, on the SDK's callback thread.
using InitializationListener = engine::Delegate<void(const InitialConfiguration& config)>;

/// Configures and initialises a mediation manager. The configuration calls return the builder.
class ManagerBuilder {
public:
    ManagerBuilder(int defaultAllowedFormats, std::vector<std::string> managerIds, BannerSize initialBannerSize);

    /// The formats the application is set up for (AdFlags bits).
    int defaultAllowedFormats() const { return defaultAllowedFormats_; }
    /// How many manager identifiers are configured.
    int managersCount() const { return static_cast<int>(managerIds_.size()); }
    /// The banner format the manager's first banner view takes; None when not chosen.
    BannerSize initialBannerSize() const { return initialBannerSize_; }
    void set_initialBannerSize(BannerSize size) { initialBannerSize_ = size; }

    /// The formats the next manager loads and shows (AdFlags bits).
    ManagerBuilder& WithEnabledAdTypes(int formats);
    /// A key–value option handed to the mediated networks.
    ManagerBuilder& WithMediationExtras(const std::string& key, const std::string& value);
    ManagerBuilder& ClearMediationExtras();
    /// The listeners told when the initialisation completes (replacing earlier ones).
    ManagerBuilder& WithCompletionListener(std::vector<InitializationListener> listeners);
    /// Selects the manager identifier at `index` (an out-of-range index keeps the current one).
    ManagerBuilder& WithManagerIdAtIndex(int index);

    /// The manager of the selected identifier, made now; it completes its initialisation later.
    /// Throws NotSupportedError where the SDK cannot run.
    std::shared_ptr<MediationManager> Initialize();
    /// Initialise without keeping the manager: for listeners of a manager that already exists.
    void Build() { Initialize(); }

    const std::map<std::string, std::string>& mediationExtras() const { return extras_; }

private:
    int defaultAllowedFormats_;
    std::vector<std::string> managerIds_;
    BannerSize initialBannerSize_;
    std::size_t selected_ = 0;
    int enabledFormats_;
    std::map<std::string, std::string> extras_;
    std::vector<InitializationListener> listeners_;
};

}  // namespace platform::ads
