/*
 * Keeps one instance per API key in the current context and journals its connections and events.
 * Events sent before the first Connect wait in a queue, which that Connect writes out after its
 * own record; later ones are written at once. The consent calls set a flag and a list of opted-out
 * parameters: Connect reports both, while Send looks at the list alone.
 */
#include "platform/analytics/AttributionSdk.hpp"

#include <map>
#include <memory>

#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "platform/IabConsent.hpp"
#include "platform/analytics/EventJournal.hpp"

namespace platform::analytics {
namespace {

// The opt-out of every parameter.
constexpr const char* kAll = "all";

struct Instances {
    std::map<std::string, std::unique_ptr<AttributionSdk>> byKey;
};

void Record(const std::string& event, EventJournal::Record params) {
    EventJournal::Append({{"sdk", "attribution"}, {"event", event}, {"params", std::move(params)}});
}

void RecordEvent(const std::string& name, const std::optional<std::string>& value) {
    Record(name, value ? EventJournal::Record{{"value", *value}} : EventJournal::Record::object());
}

}  // namespace

AttributionSdk& AttributionSdk::GetInstance(const std::string& apiKey) {
    auto& instance = engine::Context::Of<Instances>().byKey[apiKey];
    // A new key has just been given an empty pointer, which is filled here.
    if (!instance) instance = std::make_unique<AttributionSdk>(apiKey);
    return *instance;
}

void AttributionSdk::SetAppStoreType(int type) { storeType_ = type; }

void AttributionSdk::OptIn() {
    optedIn_ = true;
    optedOut_.clear();
}

void AttributionSdk::OptOut() { OptOutParams({kAll}); }

void AttributionSdk::OptInOutUsingCMP() {
    // A missing flag reads as 0, so the user is opted in; when consent applies, the first
    // character decides: "10" opts in, "01" opts out.
    const bool applies = engine::Prefs::GetInt(IabConsent::kGdprAppliesKey, 0) == 1;
    const std::string purposes = engine::Prefs::GetString(IabConsent::kPurposeConsentsKey);
    if (!applies || purposes.starts_with('1')) OptIn();
    else OptOut();
}

void AttributionSdk::OptOutParams(const std::vector<std::string>& parameters) {
    optedIn_ = false;
    // The new list replaces the earlier one.
    optedOut_ = parameters;
}

void AttributionSdk::Connect() {
    ++connections_;
    Record("connect", {{"api_key", apiKey_},
                       {"store_type", storeType_},
                       {"opt_in", optedIn_},
                       {"opt_out", optedOut_},
                       {"session", connections_}});
    // Taking the queue empties it, so a later Connect does not send these events again.
    for (const auto& [name, value] : std::exchange(queued_, {})) RecordEvent(name, value);
}

void AttributionSdk::SendEvent(const std::string& name) { Send(name, std::nullopt); }

void AttributionSdk::SendEvent(const std::string& name, const std::string& value) { Send(name, value); }

void AttributionSdk::Send(const std::string& name, std::optional<std::string> value) {
    // The list must be exactly "all"; naming "advertising_id" alone lets events through.
    if (optedOut_ == std::vector<std::string>{kAll}) return;
    if (connections_ == 0) queued_.emplace_back(name, std::move(value));
    else RecordEvent(name, value);
}

void AttributionSdk::SubscribeAdImpressions() { impressions_ = true; }

}  // namespace platform::analytics
