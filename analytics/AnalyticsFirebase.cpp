/*
 * Translates the events that AnalyticsManager raises into calls of the analytics SDK. Subscribe
 * hooks Log into the manager and draws the sampling flag; Log then cuts the name and chooses
 * between a bare event, a sampled screen view and an event with converted parameters. The flag and
 * the default factor sit in one context-held state, so a draw stays in force until the next one.
 */
#include "analytics/AnalyticsFirebase.hpp"

#include <random>
#include <vector>

#include "analytics/AnalyticsManager.hpp"
#include "analytics/CharacterText.hpp"
#include "analytics/RemoteConfig.hpp"
#include "engine/Context.hpp"
#include "engine/EnumTable.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV::Analytics {
namespace {

using platform::analytics::AnalyticsSdk;
using platform::analytics::Parameter;
using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

// These defaults let every screen view through until the first draw; a new factor has no effect
// before RefreshCollectScreenViewEvent runs.
struct AnalyticsFirebaseState {
    int screenViewReduceFactor = 1;
    bool collectScreenView = true;
};

AnalyticsFirebaseState& analyticsFirebaseState() { return engine::Context::Of<AnalyticsFirebaseState>(); }

struct ToParameterValue {
    decltype(Parameter::value) operator()(std::monostate) const { return std::int64_t{0}; }
    decltype(Parameter::value) operator()(std::int32_t value) const { return std::int64_t{value}; }
    // Kept whole: a 64-bit parameter carries it.
    decltype(Parameter::value) operator()(std::int64_t value) const { return value; }
    decltype(Parameter::value) operator()(float value) const { return double{value}; }
    decltype(Parameter::value) operator()(double value) const { return value; }
    decltype(Parameter::value) operator()(const std::string& text) const {
        // Trimmed before the cut, so that surrounding blanks do not use up the 100 characters.
        return std::string(CharacterText::First(engine::detail::Trim(text), AnalyticsFirebase::text_parameter_limit));
    }
};

std::vector<Parameter> ScreenViewParameters(const Fields& fields) {
    std::vector<Parameter> parameters{
        {AnalyticsSdk::ParameterScreenClass, std::string(AnalyticsFirebase::screen_class)},
        {AnalyticsSdk::ParameterScreenName, std::string()}};
    for (const auto& field : fields) {
        // Slot 1 is the screen name prepared above; the manager's "message" field fills it, and
        // without such a field it stays empty.
        if (field.name == AnalyticsManager::default_field_name) parameters[1].value = field.ValueText();
        else parameters.push_back(AnalyticsFirebase::GetParameter(field));
    }
    return parameters;
}

}  // namespace

int AnalyticsFirebase::screenViewReduceFactor() { return analyticsFirebaseState().screenViewReduceFactor; }
void AnalyticsFirebase::set_screenViewReduceFactor(int factor) { analyticsFirebaseState().screenViewReduceFactor = factor; }
bool AnalyticsFirebase::collectScreenView() { return analyticsFirebaseState().collectScreenView; }

void AnalyticsFirebase::Subscribe() {
    ZUVDebugExtensions::Log(ZUVDebug::Analytics, "Init ZUV analytics services");
    // Removing first keeps a single subscription when Subscribe runs again.
    AnalyticsManager::remove_OnLogEvent(&AnalyticsFirebase::Log);
    AnalyticsManager::add_OnLogEvent(&AnalyticsFirebase::Log);
    RefreshCollectScreenViewEvent();
    RemoteConfig::Update(&AnalyticsFirebase::RefreshCollectScreenViewEvent);
}

void AnalyticsFirebase::RefreshCollectScreenViewEvent() {
    const int factor = RemoteConfig::GetInt(cutting_screen_view_key, screenViewReduceFactor(), false);
    // A factor of 4 draws from 1 to 4 and reports on 1, a quarter of the draws. The test for 1 or
    // less comes first because the distribution needs an upper bound of at least 1.
    analyticsFirebaseState().collectScreenView =
        factor <= 1 || std::uniform_int_distribution<int>(1, factor)(Utils::RandomEngine()) == 1;
}

void AnalyticsFirebase::Log(const std::string& event_name, const Fields& fields) {
    try {
        const std::string name(CharacterText::First(event_name, AnalyticsManager::event_name_limit));
        // Tested before the screen name: a LogScreen without fields goes out as a plain event and
        // is not sampled.
        if (fields.empty()) {
            AnalyticsSdk::LogEvent(name);
        } else if (name == engine::EnumToString(AnalyticsEvents::LogScreen)) {
            if (collectScreenView())
                AnalyticsSdk::LogEvent(AnalyticsSdk::EventScreenView, ScreenViewParameters(fields));
        } else {
            std::vector<Parameter> parameters;
            parameters.reserve(fields.size());
            for (const auto& field : fields) parameters.push_back(GetParameter(field));
            AnalyticsSdk::LogEvent(name, parameters);
        }
    } catch (...) {
        ZUVDebugExtensions::CurrentException(ZUVDebug::Analytics, "AnalyticsFirebase");
    }
}

Parameter AnalyticsFirebase::GetParameter(const AnalyticsField& item) {
    return {item.name, std::visit(ToParameterValue{}, item.value)};
}

}  // namespace ZUV::Analytics
