/*
 * Gives each object a slot and a generation, so that an id can be checked against the table before
 * a pointer is handed out. Construction claims a slot, destruction empties it, and both advance
 * its generation, so Find turns down ids left over from earlier occupants.
 */
#include "engine/Object.hpp"

#include <functional>
#include <queue>
#include <vector>

#include "engine/Context.hpp"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Slots {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that ObjectId{} never resolves
    // Lowest first: a fresh world numbers its objects as a fresh process does.
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> free;
};

Slots& Table() { return Context::Of<Slots>(); }

}  // namespace

Object::Object() {
    auto& table = Table();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.top();
        table.free.pop();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& slot = table.slots[index];
    slot.object = this;
    // Wrapping skips 0. A slot's first object gets generation 1, its destruction makes that 2, and
    // the next object there gets 3.
    if (++slot.generation == 0) slot.generation = 1;
    id_ = {index, slot.generation};
}

Object::~Object() {
    auto& table = Table();
    Slot& slot = table.slots[id_.index];
    // Derived destructors have already run by now; during them the id still resolved.
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push(id_.index);
}

Object* Object::Find(ObjectId id) {
    const auto& slots = Table().slots;
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
