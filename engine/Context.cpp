/*
 * Finds states by type id in one table and frees them through a second list kept in creation
 * order; a process-wide atomic pointer says which context is in use.
 */
#include "engine/Context.hpp"

#include <stdexcept>

namespace engine {

Context::Context() : previous_(current_.load(std::memory_order_relaxed)) {
    if (!previous_) SetCurrent(this);
}

Context::~Context() {
    Context* const outer = SetCurrent(this);
    // One at a time from the end: a state's destructor may still make or reach another.
    while (!made_.empty()) {
        // Popped before its destructor runs, so a state made meanwhile lands at the end and goes
        // next; its slot is cleared only afterwards.
        const Made last = made_.back();
        made_.pop_back();
        last.destroy(last.state);
        slots_[last.id] = nullptr;
    }
    // When another context was current, it stays so.
    SetCurrent(outer == this ? previous_ : outer);
}

Context& Context::Current() {
    Context* context = current_.load(std::memory_order_relaxed);
    if (!context) throw std::logic_error("no context is current: the application makes one before the engine");
    return *context;
}

Context* Context::SetCurrent(Context* context) { return current_.exchange(context, std::memory_order_relaxed); }

std::size_t Context::NextId() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Context::Adopt(std::size_t id, void* state, Destroy destroy) {
    // Ids are shared by all contexts: id 5 on an empty table grows it to six slots.
    if (id >= slots_.size()) slots_.resize(id + 1, nullptr);
    slots_[id] = state;
    made_.push_back({id, state, destroy});
}

}  // namespace engine
