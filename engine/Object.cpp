/*
 * Gives each live object a slot and a generation number, so an id can be checked after its object
 * is gone. Construction claims a slot, destruction frees it for reuse, and both raise the
 * generation: a slot's first object gets 1, its next gets 3, and an id holding 1 finds nothing.
 */
#include "engine/Object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Slots {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that ObjectId{} never resolves
    std::vector<std::uint32_t> free;
};

Slots& Table() {
    static Slots table;
    return table;
}

}  // namespace

Object::Object() {
    auto& table = Table();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& slot = table.slots[index];
    slot.object = this;
    // Wrapping skips 0, which is reserved for the empty id.
    if (++slot.generation == 0) slot.generation = 1;
    id_ = {index, slot.generation};
}

// Runs after the derived destructors, so the id still resolves during those.
Object::~Object() {
    auto& table = Table();
    Slot& slot = table.slots[id_.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
    const auto& slots = Table().slots;
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
