#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Entries the physics step keeps per collider, found through a slot number the collider holds
/// (checked against the collider's key) rather than by hashing its id. `Entry` has `key` and
/// `seen`; entries stay where they are made until swept.
template <typename Entry>
class PhysicsSlots {
public:
    /// The entry of the collider keyed `key` that holds `slot`, made (and `slot` set) when it has
    /// none; marked seen.
    Entry& Of(std::uint32_t& slot, std::uint64_t key) {
        if (slot < entries_.size() && entries_[slot] && entries_[slot]->key == key) {
            entries_[slot]->seen = true;
            return *entries_[slot];
        }
        if (free_.empty()) {
            free_.push_back(static_cast<std::uint32_t>(entries_.size()));
            entries_.emplace_back();
        }
        slot = free_.back();
        free_.pop_back();
        entries_[slot] = std::make_unique<Entry>();
        entries_[slot]->key = key;
        entries_[slot]->seen = true;
        return *entries_[slot];
    }

    /// Hands every entry not seen since the last sweep to `drop` and frees it; clears the marks.
    template <typename Drop>
    void Sweep(Drop drop) {
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i]) continue;
            if (entries_[i]->seen) {
                entries_[i]->seen = false;
                continue;
            }
            drop(*entries_[i]);
            entries_[i].reset();
            free_.push_back(i);
        }
    }

    template <typename Visit>
    void ForEach(Visit visit) {
        for (auto& entry : entries_)
            if (entry) visit(*entry);
    }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
