/*
 * Keeps each listed component's stored index equal to its slot in items_ through adding, removing
 * and compacting.
 */
#include "engine/FrameList.hpp"

#include "engine/Component.hpp"

namespace engine {

void FrameList::Add(Component& c) {
    c.listed_[kind_] = static_cast<std::uint32_t>(items_.size());
    items_.push_back(&c);
}

void FrameList::Remove(Component& c) {
    std::uint32_t& place = c.listed_[kind_];
    if (place == kUnlisted) return;
    items_[place] = nullptr;
    place = kUnlisted;
    dirty_ = true;
}

void FrameList::Sweep() {
    if (!dirty_) return;
    std::size_t kept = 0;
    for (Component* c : items_) {
        if (!c) continue;
        // [a, null, b] becomes [a, b] in place: kept never passes the slot being read, and b's
        // index drops from 2 to 1.
        c->listed_[kind_] = static_cast<std::uint32_t>(kept);
        items_[kept++] = c;
    }
    items_.resize(kept);
    dirty_ = false;
}

}  // namespace engine
