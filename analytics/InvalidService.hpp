#pragma once

#include "analytics/RemoteConfig.hpp"

namespace ZUV::Analytics {

/// The service where remote configuration is not available: done from the start, it knows no
/// keys (every read throws KeyNotFoundException) and ignores listeners.
class InvalidService : public RemoteConfig::IService {
public:
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    float progress() const override { return 1; }
    std::string GetProgressBytesString() const override { return {}; }
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override { return nullptr; }
    void Dispose() override {}

    void add_OnUpdated(const engine::Action&) override {}
    void remove_OnUpdated(const engine::Action&) override {}
    std::string GetString(const std::string& key) override { throw KeyNotFoundException(key); }
    int GetInt(const std::string& key) override { throw KeyNotFoundException(key); }
    bool GetBool(const std::string& key) override { throw KeyNotFoundException(key); }
    RemoteConfig::Dictionary GetDictionary(const std::string& key) override { throw KeyNotFoundException(key); }
};

}  // namespace ZUV::Analytics
