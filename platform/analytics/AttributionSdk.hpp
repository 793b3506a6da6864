#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::analytics {

/// Stand-in for the attribution-analytics SDK: one instance per application key. Connecting
/// and every event are recorded in the event journal (`"sdk": "attribution"`); events sent
/// before the first connection wait and go out with it, as the real SDK queues them; a user
/// opted out entirely sends none. Main thread only.
class AttributionSdk {
public:
    /// The instance for `apiKey`, made on first request.
    static AttributionSdk& GetInstance(const std::string& apiKey);

    /// The store the application was installed from (1 Google Play, 2 Amazon).
    void SetAppStoreType(int type);
    void OptIn();
    /// Reports nothing about the user: the connection is journaled with "opt_out": ["all"],
    /// events are dropped.
    void OptOut();
    /// Leaves the named device parameters (such as "advertising_id") out of what is reported.
    void OptOutParams(const std::vector<std::string>& parameters);
    /// Opts in or out by the answer a consent-management platform stored (the IAB consent
    /// framework's preferences): in when consent does not apply or storing on the device
    /// (purpose 1) is consented, out otherwise.
    void OptInOutUsingCMP();
    /// Starts or resumes the attribution session.
    void Connect();
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const std::string& value);
    /// Reports the impression-level revenue of the ad backend's adverts from now on.
    void SubscribeAdImpressions();

    const std::string& apiKey() const { return apiKey_; }
    int connections() const { return connections_; }
    bool impressionsSubscribed() const { return impressions_; }
    bool optedIn() const { return optedIn_; }

    explicit AttributionSdk(std::string apiKey) : apiKey_(std::move(apiKey)) {}

private:
    void Send(const std::string& name, std::optional<std::string> value);

    std::string apiKey_;
    int storeType_ = 0;
    bool optedIn_ = false;
    std::vector<std::string> optedOut_;
    int connections_ = 0;
    bool impressions_ = false;
    std::vector<std::pair<std::string, std::optional<std::string>>> queued_;
};

}  // namespace platform::analytics
