/*
 * Gives one set of readers over whichever service the platform allows, and keeps that service in a
 * state object held by the engine context. The first call that needs the service makes it, and
 * later calls share it. The typed readers pass a lambda to Get, which alone decides whether a
 * failure becomes the default or reaches the caller.
 */
#include "analytics/RemoteConfig.hpp"

#include <nlohmann/json.hpp>

#include "analytics/ConfigService.hpp"
#include "analytics/InvalidService.hpp"
#include "engine/Application.hpp"
#include "engine/Context.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::Analytics {
namespace {

struct RemoteConfigState {
    std::shared_ptr<RemoteConfig::IService> service;
};

// An exception from Create is logged and answered with an InvalidService, so callers still have a
// service to ask and their reads end in defaults.
std::shared_ptr<RemoteConfig::IService> MakeService() {
    if (!engine::Application::isMobilePlatform()) return std::make_shared<InvalidService>();
    try {
        return ConfigService::Create();
    } catch (...) {
        Utility::ZUVDebugExtensions::CurrentException(Utility::ZUVDebug::Analytics, "RemoteConfig");
        return std::make_shared<InvalidService>();
    }
}

}  // namespace

std::shared_ptr<RemoteConfig::IService> RemoteConfig::GetService() {
    auto& service = engine::Context::Of<RemoteConfigState>().service;
    if (!service) service = MakeService();
    return service;
}

bool RemoteConfig::IsUpdated() {
    // Looks at the state without making a service, so that asking does not start a fetch.
    const auto& service = engine::Context::Of<RemoteConfigState>().service;
    return service && service->isDone();
}

void RemoteConfig::Update(const engine::Action& callback) {
    const auto service = GetService();
    if (!service->isDone()) service->add_OnUpdated(callback);
    else if (callback) callback();
}

void RemoteConfig::UpdateWhileSceneLoading() { SceneManagement::SceneLoaderBase::AddLoadable(GetService()); }

template <typename T, typename Read>
T RemoteConfig::Get(Read read, T defaultValue, bool throwOnNotFound) {
    // The catch takes any exception, not just a missing key: GetInt with a default of 5 gives 5
    // for a value outside the 32-bit range too, unless throwOnNotFound is set.
    try {
        return read(*GetService());
    } catch (...) {
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
    return Get([&](IService& s) { return s.GetString(key); }, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Get([&](IService& s) { return s.GetInt(key); }, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Get([&](IService& s) { return s.GetBool(key); }, defaultValue, throwOnNotFound);
}

RemoteConfig::Dictionary RemoteConfig::GetDictionary(const std::string& key, Dictionary defaultValue,
                                                     bool throwOnNotFound) {
    return Get([&](IService& s) { return s.GetDictionary(key); }, std::move(defaultValue), throwOnNotFound);
}

}  // namespace ZUV::Analytics
