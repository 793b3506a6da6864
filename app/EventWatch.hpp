#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Object.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {
class Component;
}

namespace app {

/// Counts the raises of one component's registered event from the moment it is made, and
/// keeps for the last ones which arguments were none. It unsubscribes when it ends, if the
/// component still lives.
class EventWatch {
public:
    /// How many of the last raises keep their arguments.
    static constexpr std::size_t kKeptRaises = 100;

    /// Watches `event` of `type` (the component's type or one of its bases) on `component`.
    EventWatch(engine::Component& component, const engine::TypeInfo& type, const engine::EventInfo& event);
    ~EventWatch();
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

    std::size_t arity() const { return arity_; }
    int count() const { return raises_->count; }
    /// For each kept raise, oldest first: whether each argument was none.
    const std::deque<std::vector<bool>>& last() const { return raises_->last; }

private:
    // Shared with the subscribed handler, which may outlive the watch inside the event.
    struct Raises {
        int count = 0;
        std::deque<std::vector<bool>> last;
    };

    engine::Ref<engine::Component> component_;
    std::size_t arity_;
    std::shared_ptr<Raises> raises_ = std::make_shared<Raises>();
    engine::EventInfo::Unsubscribe unsubscribe_;
};

}  // namespace app
