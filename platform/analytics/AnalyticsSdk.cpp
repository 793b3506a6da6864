/*
 * Turns each logged event into a journal record with an object of parameters, empty when none were
 * given, and appends it to the event journal.
 */
#include "platform/analytics/AnalyticsSdk.hpp"

#include "platform/analytics/EventJournal.hpp"

namespace platform::analytics {
namespace {

EventJournal::Record Event(const std::string& name) {
    return {{"sdk", "analytics"}, {"event", name}, {"params", EventJournal::Record::object()}};
}

}  // namespace

void AnalyticsSdk::LogEvent(const std::string& name) { EventJournal::Append(Event(name)); }

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    EventJournal::Record record = Event(name);
    auto& params = record["params"];
    // Assigning by name overwrites: a=1, b=2, a=3 gives {"a": 3, "b": 2}, with a still in its
    // first place.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    EventJournal::Append(std::move(record));
}

}  // namespace platform::analytics
