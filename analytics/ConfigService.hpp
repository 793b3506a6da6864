#pragma once

#include <memory>
#include <vector>

#include "analytics/RemoteConfig.hpp"
#include "engine/Routine.hpp"
#include "platform/remote_config/RemoteConfigSdk.hpp"

namespace ZUV::Analytics {

/// The remote-configuration service over the SDK: activates the values stored by the last run,
/// then fetches and activates fresh ones, once. The SDK completes on its own thread; each
/// completion only queues the next step for the main thread (NextFrameCall), so that done and
/// the listeners change on the main thread alone and every listener runs exactly once. Its
/// own routine (GetEnumerator) waits until done. Main thread only.
class ConfigService : public RemoteConfig::IService,
                      public engine::IEnumerator,
                      public std::enable_shared_from_this<ConfigService> {
public:
    /// Makes the service and starts its activation.
    static std::shared_ptr<ConfigService> Create();

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return done_; }
    float progress() const override { return done_ ? 1.f : 0.f; }
    std::string GetProgressBytesString() const override { return {}; }
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override { return shared_from_this(); }
    void Dispose() override {}

    void add_OnUpdated(const engine::Action& listener) override;
    void remove_OnUpdated(const engine::Action& listener) override;
    std::string GetString(const std::string& key) override;
    /// The 64-bit value; one outside the 32-bit range throws.
    int GetInt(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    /// The value's text decoded as a JSON object.
    RemoteConfig::Dictionary GetDictionary(const std::string& key) override;

    bool MoveNext() override { return !done_; }
    engine::Yield Current() const override { return {}; }
    void Reset() override {}

private:
    ConfigService() = default;
    /// Queues `step` for the main thread from an SDK completion, unless the service is gone.
    platform::remote::RemoteConfigSdk::Continuation OnMainThread(
        void (ConfigService::*step)(const platform::remote::TaskResult&));
    void Fetch(const platform::remote::TaskResult& activation);
    void Finish(const platform::remote::TaskResult& fetch);

    bool done_ = false;
    std::vector<engine::Action> listeners_;
};

}  // namespace ZUV::Analytics
