/*
 * Subscribes a handler to a component's event and reads the counts it leaves.
 */
#include "app/EventWatch.hpp"

#include "engine/Component.hpp"

namespace app {

EventWatch::EventWatch(engine::Component& component, const engine::TypeInfo& type, const engine::EventInfo& event)
    : component_(&component), arity_(event.arity) {
    // The handler captures its own share of the counts, not `this`, so a late raise stays valid.
    unsubscribe_ = event.subscribe(type.fromComponent(&component), [raises = raises_](const std::vector<bool>& none) {
        ++raises->count;
        raises->last.push_back(none);
        if (raises->last.size() > kKeptRaises) raises->last.pop_front();
    });
}

EventWatch::~EventWatch() {
    if (component_) unsubscribe_();
}

}  // namespace app
