/*
 * Starts the attribution SDK after the ad manager reports itself initialized, because the consent
 * requirement arrives with that report. Init subscribes; the callback stores the requirement and
 * calls InitAttribution, which chooses the opt-in mode, connects and runs the queued listeners.
 * The state lives in the engine context: started keeps the callback from starting attribution
 * twice, while initialized is set after the first connection and lets a resumed application
 * connect again.
 */
#include "analytics/TenjinProvider.hpp"

#include <utility>
#include <vector>

#include "ads/AdsManager.hpp"
#include "engine/Context.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "platform/analytics/AttributionSdk.hpp"

namespace ZUV::Analytics {
namespace {

using ADS::AdsManager;
using platform::analytics::AttributionSdk;
using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

struct TenjinProviderState {
    TenjinSettings settings = TenjinSettings::Load();
    bool started = false;
    bool initialized = false;
    std::vector<engine::Action> onInitialized;
};

TenjinProviderState& tenjinProviderState() { return engine::Context::Of<TenjinProviderState>(); }

AttributionSdk& Sdk() { return AttributionSdk::GetInstance(tenjinProviderState().settings.androidKey); }

/// Forwards the application's resumption to the attribution session.
class TenjinCallback : public engine::Component {
public:
    void OnApplicationPause(bool paused) override {
        // A resumption before attribution has started does nothing, since Connect checks
        // initialized.
        if (!paused) TenjinProvider::Connect();
    }
};

void EnsureCallbackObject() {
    static constexpr const char* kName = "TenjinCallbackObject";
    // Looking the object up by name keeps a second call from adding another, which would connect
    // twice on each resumption.
    if (engine::SceneObject::Find(kName)) return;
    engine::SceneObject* object = engine::SceneObject::Create(kName);
    engine::SceneObject::DontDestroyOnLoad(object);
    object->AddComponent<TenjinCallback>();
}

void SubscribeImpressions() {
    try {
        Sdk().SubscribeAdImpressions();
        ZUVDebugExtensions::Log(ZUVDebug::Analytics, "Tenjin: impression-level revenue reporting is enabled");
    } catch (...) {
        ZUVDebugExtensions::CurrentException(ZUVDebug::Analytics, "Tenjin: impression-level revenue, internal error");
    }
}

void OptInOut(AttributionSdk& sdk) {
    const TenjinSettings& settings = tenjinProviderState().settings;
    // The first match wins, so limited tracking overrides any consent. With consent required and
    // both flow flags false, a provider that answers false leads to OptOut; where consent is not
    // required the provider is not asked.
    if (settings.limitUserTracking) return sdk.OptOutParams({"advertising_id"});
    if (!settings.IsConsentRequired || settings.ignoreConsentFlow) return sdk.OptIn();
    if (settings.useCMPConsentFlow) return sdk.OptInOutUsingCMP();
    if (settings.consentProvider && !settings.consentProvider->CheckOptInValue()) return sdk.OptOut();
    sdk.OptIn();
}

}  // namespace

TenjinSettings& TenjinProvider::settings() { return tenjinProviderState().settings; }
bool TenjinProvider::initialized() { return tenjinProviderState().initialized; }

void TenjinProvider::Init() {
    AdsManager::remove_onAdManagerInitialized(&OnAdManagerInitCallback);
    AdsManager::add_onAdManagerInitialized(&OnAdManagerInitCallback);
}

void TenjinProvider::OnAdManagerInitCallback(const platform::ads::InitialConfiguration& config) {
    AdsManager::remove_onAdManagerInitialized(&OnAdManagerInitCallback);
    TenjinProviderState& s = tenjinProviderState();
    if (s.started) return;
    s.started = true;
    // Has to be stored before InitAttribution, because OptInOut reads it.
    s.settings.IsConsentRequired = config.isConsentRequired;
    // Queued as a listener so that it runs after the SDK has connected.
    if (s.settings.isIrldEnabled) add_OnInitialized(&SubscribeImpressions);
    InitAttribution();
}

void TenjinProvider::InitAttribution() {
    TenjinProviderState& s = tenjinProviderState();
    EnsureCallbackObject();
    AttributionSdk& sdk = Sdk();
    // The store type and the consent choice are set first so that they are in place when the
    // session connects.
    sdk.SetAppStoreType(s.settings.appStoreType);
    OptInOut(sdk);
    sdk.Connect();
    s.initialized = true;
    ZUVDebugExtensions::Log(ZUVDebug::Analytics, "Tenjin provider initialized");
    // The exchange empties the member before the loop, so a listener that adds another changes the
    // new list and not the one being walked. An exception from one listener is logged and the rest
    // still run.
    for (const engine::Action& listener : std::exchange(s.onInitialized, {})) {
        try {
            listener();
        } catch (...) {
            ZUVDebugExtensions::CurrentException(ZUVDebug::Analytics, "Tenjin OnInitialized");
        }
    }
}

void TenjinProvider::add_OnInitialized(const engine::Action& listener) {
    if (listener) tenjinProviderState().onInitialized.push_back(listener);
}

void TenjinProvider::SendEvent(const std::string& eventName) {
    if (!settings().limitUserTracking) Sdk().SendEvent(eventName);
}

void TenjinProvider::SendEvent(const std::string& eventName, std::int64_t value) {
    if (!settings().limitUserTracking) Sdk().SendEvent(eventName, std::to_string(value));
}

void TenjinProvider::Connect() {
    if (initialized()) Sdk().Connect();
}

}  // namespace ZUV::Analytics
