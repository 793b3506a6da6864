#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Delegate.hpp"
#include "engine/Exception.hpp"
#include "scene_flow/ILoadable.hpp"

namespace ZUV::Analytics {

/// A key the remote-configuration service cannot answer.
class KeyNotFoundException : public engine::Exception {
public:
    explicit KeyNotFoundException(const std::string& key)
        : engine::Exception("The given key '" + key + "' was not present in the dictionary.") {}
};

/// The framework's access to remotely configured values. The service is made on first use:
/// on mobile platforms the remote-configuration service, which activates the values stored by
/// the last run and then fetches fresh ones once; elsewhere (or when it cannot be made) an
/// invalid service that is done at once and knows no keys. Readers give the default returned
/// when the service cannot answer. Class-level; main thread only.
class RemoteConfig {
public:
    using Dictionary = std::map<std::string, nlohmann::json>;

    /// A remote-configuration service; also work a scene change can wait for.
    class IService : public SceneManagement::ILoadable {
    public:
        /// Called once, when the values have been fetched.
        virtual void add_OnUpdated(const engine::Action& listener) = 0;
        virtual void remove_OnUpdated(const engine::Action& listener) = 0;
        /// Each throws for a key the service cannot answer.
        virtual std::string GetString(const std::string& key) = 0;
        virtual int GetInt(const std::string& key) = 0;
        virtual bool GetBool(const std::string& key) = 0;
        virtual Dictionary GetDictionary(const std::string& key) = 0;
    };

    /// The one service, made on first use.
    static std::shared_ptr<IService> GetService();
    /// A service exists and is done.
    static bool IsUpdated();
    /// `callback` runs once the service is done: now when it already is.
    static void Update(const engine::Action& callback);
    /// The scene change in progress waits until the service is done.
    static void UpdateWhileSceneLoading();

    /// The service's answer, or `defaultValue` when it throws (rethrown with `throwOnNotFound`).
    static std::string GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
    static Dictionary GetDictionary(const std::string& key, Dictionary defaultValue, bool throwOnNotFound = false);

private:
    template <typename T, typename Read>
    static T Get(Read read, T defaultValue, bool throwOnNotFound);
};

}  // namespace ZUV::Analytics
