/*
 * Simulates an ad-mediation SDK inside the process. Settings, preset, managers and the callback
 * worker live in one State, built on first use from built-in defaults overlaid with a data asset.
 * Managers enter through Adopt, which also creates a persistent scene object; its Update pumps
 * them on the real-time clock and starts the worker, and its LateUpdate waits for the worker.
 * Raise decides by the preset whether a callback goes to that worker or runs at once. The setters
 * for readiness, outcome and fill change the per-kind behaviour kept in the preset.
 */
#include "platform/ads/AdMediation.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Context.hpp"
#include "engine/Component.hpp"
#include "engine/DataAsset.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "platform/IabConsent.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/CallbackWorker.hpp"
#include "platform/ads/ManagerBuilder.hpp"
#include "platform/ads/MediationManager.hpp"

namespace platform::ads {
namespace {

// The SDK's own persistent object: its work runs in the frame's update, and the frame's end
// waits for the callbacks it handed to the worker thread.
class AdMediationEvents final : public engine::Component {
public:
    void Update() override { AdMediation::Pump(engine::Time::realtimeSinceStartupAsDouble()); }
    void LateUpdate() override { AdMediation::WaitForCallbacks(); }
};

// One character per purpose of the consent framework, '1' for consented.
constexpr const char* kAllPurposes = "1111111111";
constexpr const char* kNoPurposes = "0000000000";

// Reads one field of the defaults; a field of the wrong kind is named and keeps its default.
template <typename T>
void Read(const nlohmann::json& from, const std::string& where, const char* key, T& to) {
    // An absent key is no fault and leaves the default. `to` is assigned after the conversion has
    // succeeded, so a bad value cannot leave it half changed.
    const auto found = from.find(key);
    if (found == from.end()) return;
    try {
        if constexpr (std::is_enum_v<T>) {
            const auto parsed = engine::EnumParse<T>(found->template get<std::string>());
            // Thrown into the catch below, so that an unknown enum name and a value of the wrong
            // type give the same kind of error line.
            if (!parsed) throw std::invalid_argument("unknown name " + found->dump());
            to = *parsed;
        } else {
            to = found->template get<T>();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(AdMediation::kResource) + ": " + where + key + ": " + e.what());
    }
}

void ReadKind(const nlohmann::json& kinds, AdKind kind, KindBehaviour& to) {
    const std::string name = engine::EnumToString(kind);
    const auto found = kinds.find(name);
    if (found == kinds.end()) return;
    if (!found->is_object()) {
        engine::Log::Error(std::string(AdMediation::kResource) + ": kinds/" + name + ": not an object");
        return;
    }
    // Joined with the key in error lines: "kinds/Banner/" and "fills" read as
    // "kinds/Banner/fills". A bad field costs itself alone; the others are still read.
    const std::string where = "kinds/" + name + "/";
    Read(*found, where, "fills", to.fills);
    Read(*found, where, "loadSeconds", to.loadSeconds);
    Read(*found, where, "showSeconds", to.showSeconds);
    Read(*found, where, "network", to.network);
    Read(*found, where, "creative", to.creative);
}

}  // namespace

// Everything the mediation remembers between calls, held together so that it is created and
// destroyed as one. The order of the members matters, since C++ destroys them in reverse.
struct AdMediation::State {
    Settings settings;
    Preset preset;
    std::optional<ManagerBuilder> builder;
    std::vector<std::shared_ptr<MediationManager>> managers;
    // Minus infinity plus a finite interval is still minus infinity, so the interval counts as
    // passed until it is first restarted.
    double intervalStart = -std::numeric_limits<double>::infinity();
    bool showing = false;
    engine::Ref<engine::SceneObject> events;
    // Last: destroyed first, so that no callback in flight outlives the managers.
    std::unique_ptr<CallbackWorker> worker = std::make_unique<CallbackWorker>();
};

AdMediation::State& AdMediation::state() {
    // The initializer fills the local `fresh` and does not call state(), settings() or preset(),
    // which would come back here before the state exists.
    return engine::Context::Of<State>([] {
        State fresh;
        // The index operator creates an entry for each of the three kinds; the loop over the kinds
        // further down fills in entries that exist and adds none for other names in the asset.
        // AppOpen gets none because behaviour() sends it to Interstitial.
        for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) fresh.preset.kinds[kind];
        // Without a resource root nothing is looked up, and the built-in defaults stand without an
        // error line.
        const auto asset =
            engine::Resources::root().empty() ? nullptr : engine::Resources::Load<engine::DataAsset>(kResource);
        if (!asset) return fresh;
        const nlohmann::json& values = asset->values();
        if (!values.is_object()) {
            engine::Log::Error(std::string(kResource) + ": not a JSON object; using the built-in defaults");
            return fresh;
        }
        Read(values, "", "interstitialInterval", fresh.settings.interstitialInterval);
        Read(values, "", "userConsent", fresh.settings.userConsent);
        Read(values, "", "isConsentRequired", fresh.settings.isConsentRequired);
        Read(values, "", "taggedAudience", fresh.settings.taggedAudience);
        Read(values, "", "isDebugMode", fresh.settings.isDebugMode);
        Read(values, "", "defaultAllowedFormats", fresh.preset.defaultAllowedFormats);
        Read(values, "", "managerIds", fresh.preset.managerIds);
        Read(values, "", "initialBannerSize", fresh.preset.initialBannerSize);
        Read(values, "", "initSeconds", fresh.preset.initSeconds);
        Read(values, "", "supported", fresh.preset.supported);
        Read(values, "", "callbacksOnWorkerThread", fresh.preset.callbacksOnWorkerThread);
        if (const auto kinds = values.find("kinds"); kinds != values.end() && kinds->is_object())
            for (auto& [kind, behaviour] : fresh.preset.kinds) ReadKind(*kinds, kind, behaviour);
        return fresh;
    });
}

AdMediation::Settings& AdMediation::settings() { return state().settings; }
AdMediation::Preset& AdMediation::preset() { return state().preset; }

// App-open adverts share the interstitial entry, so a change made for one kind holds for both. The
// reference points into the preset, and writing through it changes the shared state.
KindBehaviour& AdMediation::behaviour(AdKind kind) {
    auto& kinds = preset().kinds;
    return kinds[kind == AdKind::AppOpen ? AdKind::Interstitial : kind];
}

void AdMediation::RestartInterstitialInterval() {
    state().intervalStart = engine::Time::realtimeSinceStartupAsDouble();
}

bool AdMediation::IsInterstitialIntervalPassed() {
    // With a restart at 100 seconds and an interval of 30 this is false at 129 and true from 130
    // on, the boundary included.
    return engine::Time::realtimeSinceStartupAsDouble() >= state().intervalStart + settings().interstitialInterval;
}

// Hands out the same builder on each call. The preset is read at the first call, so later changes
// to it need NewBuilder, which reads the preset anew.
ManagerBuilder& AdMediation::BuildManager() {
    State& s = state();
    if (!s.builder) s.builder.emplace(NewBuilder());
    return *s.builder;
}

ManagerBuilder AdMediation::NewBuilder() {
    const Preset& p = preset();
    return ManagerBuilder(p.defaultAllowedFormats, p.managerIds, p.initialBannerSize);
}

std::shared_ptr<MediationManager> AdMediation::Manager(const std::string& id) {
    // Ids are compared exactly, and the first match in order of adoption wins; an unknown id gives
    // null.
    for (const auto& manager : state().managers)
        if (manager->managerId() == id) return manager;
    return nullptr;
}

// Adds the manager without looking for one of the same id; Manager would go on finding the earlier
// one.
std::shared_ptr<MediationManager> AdMediation::Adopt(const std::string& id, int formats,
                                                     std::map<std::string, std::string> extras) {
    EnsureEventObject();
    auto made = std::make_shared<MediationManager>(id, formats);
    made->extras_ = std::move(extras);
    // An absolute time on the clock Pump is given: adopted at 10 seconds with initSeconds 2, the
    // manager gets 12.
    made->initAt_ = engine::Time::realtimeSinceStartupAsDouble() + preset().initSeconds;
    state().managers.push_back(made);
    return made;
}

void AdMediation::EnsureEventObject() {
    State& s = state();
    // Without a world nothing is created and `events` stays empty, so the next Adopt tries again.
    // Until then nothing here drives Pump, and the caller has to.
    if (s.events || !engine::World::Exists()) return;
    engine::SceneObject* object = engine::SceneObject::Create("AdMediationEvents");
    object->AddComponent<AdMediationEvents>();
    // Keeps the object through scene changes; otherwise the managers would stop being pumped when
    // the first scene is unloaded.
    engine::SceneObject::DontDestroyOnLoad(object);
    s.events = object;
}

// Takes effect at once as well as for later loads: besides `fills` it overwrites the loaded flag
// and the load time of the managers that exist now. A unit must also be enabled to become loaded,
// while banner views, which hold their own flag, follow `ready` directly.
void AdMediation::SetReady(AdKind kind, bool ready) {
    behaviour(kind).fills = ready;
    for (const auto& manager : state().managers) {
        auto& unit = manager->units_[kind];
        unit.loaded = ready && unit.enabled;
        unit.loadAt = -1;
        if (kind == AdKind::Banner)
            for (const auto& view : manager->views_) {
                view->loaded_ = ready;
                view->loadAt_ = -1;
            }
    }
}

// Outcomes queue up in call order, so several calls script a sequence.
void AdMediation::SetNextOutcome(AdKind kind, AdOutcome outcome) { behaviour(kind).next.push_back(outcome); }

// Sets the names alone; whether an advert is there to show is decided by SetReady.
void AdMediation::SetFill(AdKind kind, const std::string& network, const std::string& creative) {
    KindBehaviour& b = behaviour(kind);
    b.network = network;
    b.creative = creative;
}

std::string AdMediation::ErrorMessage(AdError error) {
    switch (error) {
        case AdError::NoFill: return "No fill: no network had an advert to serve";
        case AdError::Internal: return "Internal error of the mediation";
        case AdError::NotReady: return "The manager is not initialised yet";
    }
    // Reached for a number outside the enum: a value of 99 reads "Unknown error 99".
    return "Unknown error " + std::to_string(static_cast<int>(error));
}

void AdMediation::ValidateIntegration() {
    // An empty id list fails the check, since there would be nothing to prove.
    bool passed = !preset().managerIds.empty();
    for (const std::string& id : preset().managerIds) {
        const auto manager = Manager(id);
        const bool ready = manager && manager->initialized();
        engine::Log::Info("AdMediation integration: manager " + id + (ready ? " initialised" : " not initialised"));
        // The loop goes on after a failure, so that the log names the state of each manager and
        // not just the first bad one.
        passed = passed && ready;
    }
    engine::Log::Info(passed ? kIntegrationPassed : "AdMediation integration check failed");
}

// Acts on the first manager that has an advert of this kind on screen. False means none had, and
// no event was raised.
bool AdMediation::Click(AdKind kind) {
    for (const auto& manager : state().managers)
        if (manager->onScreen_ == kind) {
            Raise(manager, [kind](MediationManager& self) {
                (kind == AdKind::Interstitial ? self.OnInterstitialAdClicked : self.OnRewardedAdClicked).Invoke();
            });
            return true;
        }
    return false;
}

bool AdMediation::IsShowing() { return state().showing; }
void AdMediation::set_showing(bool showing) { state().showing = showing; }

void AdMediation::Pump(double now) {
    // A copy: an event handler may make another manager meanwhile.
    for (const auto& manager : std::vector(state().managers)) manager->Pump(now);
    // Comes after the loop, so that callbacks the managers queued during this pump are in before
    // the worker starts on them.
    state().worker->Start();
}

void AdMediation::WaitForCallbacks() { state().worker->Wait(); }

// With the worker the handlers run off the calling thread, after Raise has returned. Without it
// they run inside this call, so a handler may reach back into the mediation while Pump is still in
// its loop; that is why Pump walks a copy.
void AdMediation::Raise(std::function<void()> callback) {
    if (preset().callbacksOnWorkerThread) state().worker->Queue(std::move(callback));
    else callback();
}

InitialConfiguration AdMediation::CompleteInitialization() {
    const Settings& s = settings();
    engine::Prefs::SetInt(IabConsent::kGdprAppliesKey, s.isConsentRequired ? 1 : 0);
    // The purposes are written when consent is required and the user has answered: Accepted stores
    // ten '1' characters, any other answer ten '0'. While the answer is Undefined the stored
    // string is left alone, so no refusal is recorded that the user did not give.
    if (s.isConsentRequired && s.userConsent != ConsentStatus::Undefined)
        engine::Prefs::SetString(IabConsent::kPurposeConsentsKey,
                                 s.userConsent == ConsentStatus::Accepted ? kAllPurposes : kNoPurposes);
    return {"", s.isConsentRequired, s.userConsent};
}

}  // namespace platform::ads
