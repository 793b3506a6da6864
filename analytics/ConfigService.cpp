/*
 * Activates the stored remote values, fetches new ones and then tells the listeners, with each SDK
 * completion queued through NextFrameCall. Create starts the chain, OnMainThread wraps the
 * completions, and Fetch leads on to Finish whether or not the activation succeeded. The getters
 * read straight from the SDK and do not wait for the chain.
 */
#include "analytics/ConfigService.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV::Analytics {
namespace {

using platform::remote::RemoteConfigSdk;
using platform::remote::TaskResult;
using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

}  // namespace

std::shared_ptr<ConfigService> ConfigService::Create() {
    // A completion queued from the SDK's thread is run by the agent: it must exist first.
    NextFrameCall::CheckAgent();
    std::shared_ptr<ConfigService> service(new ConfigService());
    // Needs the shared_ptr above to own the service already: weak_from_this would otherwise be
    // empty and the step would be dropped.
    RemoteConfigSdk::ActivateAsync(service->OnMainThread(&ConfigService::Fetch));
    return service;
}

RemoteConfigSdk::Continuation ConfigService::OnMainThread(void (ConfigService::*step)(const TaskResult&)) {
    // The weak pointer lets the service be released while the SDK is still working; the step is
    // then skipped. The result is copied into the queued call, which runs after the completion has
    // returned.
    return [self = weak_from_this(), step](const TaskResult& result) {
        NextFrameCall::Add([self, step, result] {
            if (const auto service = self.lock()) (service.get()->*step)(result);
        });
    };
}

void ConfigService::Fetch(const TaskResult& activation) {
    if (!activation.succeeded)
        ZUVDebugExtensions::Warning(ZUVDebug::Analytics,
                                    "Remote config: stored values not activated: " + activation.error);
    RemoteConfigSdk::FetchAndActivateAsync(OnMainThread(&ConfigService::Finish));
}

void ConfigService::Finish(const TaskResult& fetch) {
    if (fetch.succeeded) ZUVDebugExtensions::Log(ZUVDebug::Analytics, "Remote config updated");
    else ZUVDebugExtensions::Warning(ZUVDebug::Analytics, "Remote config: fetch failed: " + fetch.error);
    // Set after a failed fetch too; the listeners are called in both cases.
    done_ = true;
    // The list is emptied before the calls, so a listener that subscribes meanwhile changes the
    // new list, not the one being walked.
    for (const engine::Action& listener : std::exchange(listeners_, {})) {
        try {
            listener();
        } catch (...) {
            ZUVDebugExtensions::CurrentException(ZUVDebug::Analytics, "Remote Config OnUpdated");
        }
    }
}

void ConfigService::add_OnUpdated(const engine::Action& listener) {
    if (listener) listeners_.push_back(listener);
}

void ConfigService::remove_OnUpdated(const engine::Action& listener) {
    if (const auto found = std::find(listeners_.begin(), listeners_.end(), listener); found != listeners_.end())
        listeners_.erase(found);
}

std::string ConfigService::GetString(const std::string& key) { return RemoteConfigSdk::GetValue(key).StringValue(); }

int ConfigService::GetInt(const std::string& key) {
    const std::int64_t value = RemoteConfigSdk::GetValue(key).LongValue();
    // Checked before the cast: 3000000000 throws instead of turning into -1294967296.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::out_of_range("remote config: " + key + " does not fit a 32-bit integer");
    return static_cast<int>(value);
}

bool ConfigService::GetBool(const std::string& key) { return RemoteConfigSdk::GetValue(key).BooleanValue(); }

RemoteConfig::Dictionary ConfigService::GetDictionary(const std::string& key) {
    const nlohmann::json json = nlohmann::json::parse(RemoteConfigSdk::GetValue(key).StringValue());
    // An array such as [1,2] parses and is refused here; text that is not JSON already throws in
    // parse.
    if (!json.is_object()) throw std::invalid_argument("remote config: " + key + " is not a JSON object");
    return json.get<RemoteConfig::Dictionary>();
}

}  // namespace ZUV::Analytics
