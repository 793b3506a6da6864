#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZUV {

/// An open-addressing hash set of positions into a list the caller keeps: it finds a listed
/// element's position from the element's hash in constant expected time. The caller says
/// which position holds the element sought (`matches`), so the set stores no elements.
class PositionIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// The position of the element `matches` accepts among those filed under `hash`, or `kNone`.
    template <typename Match>
    std::uint32_t Find(std::size_t hash, Match matches) const {
        const std::size_t slot = SlotOf(hash, matches);
        return slot == kNoSlot ? kNone : slots_[slot].position;
    }
    /// Files `position` under `hash`; the element must not be filed yet.
    void Insert(std::size_t hash, std::uint32_t position) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place({position, static_cast<std::uint32_t>(hash)});
        ++count_;
    }
    /// Unfiles the element `matches` accepts and answers its position, or `kNone` when not filed.
    template <typename Match>
    std::uint32_t Take(std::size_t hash, Match matches) {
        const std::size_t slot = SlotOf(hash, matches);
        if (slot == kNoSlot) return kNone;
        const std::uint32_t position = slots_[slot].position;
        EraseSlot(slot);
        return position;
    }
    /// Moves every filed position p to `to[p]`, as after the list closed its gaps; the room
    /// shrinks with the count, so that a list emptied bit by bit is not scanned at full size.
    void Renumber(const std::vector<std::uint32_t>& to) {
        std::size_t room = 16;
        while (room < count_ * 4) room *= 2;
        if (room >= slots_.size()) {
            for (Entry& e : slots_)
                if (e.position != kNone) e.position = to[e.position];
            return;
        }
        std::vector<Entry> old(room);
        old.swap(slots_);
        for (const Entry& e : old)
            if (e.position != kNone) Place({to[e.position], e.hash});
    }
    /// Empties the set, keeping its room.
    void Clear() {
        for (Entry& e : slots_) e.position = kNone;
        count_ = 0;
    }

private:
    struct Entry {
        std::uint32_t position = kNone;
        std::uint32_t hash = 0;  ///< the low bits of the element's hash: where it belongs
    };
    static constexpr std::size_t kNoSlot = SIZE_MAX;

    std::size_t Mask() const { return slots_.size() - 1; }

    template <typename Match>
    std::size_t SlotOf(std::size_t hash, Match matches) const {
        if (count_ == 0) return kNoSlot;
        const auto bits = static_cast<std::uint32_t>(hash);
        for (std::size_t slot = bits & Mask();; slot = (slot + 1) & Mask()) {
            const Entry& e = slots_[slot];
            if (e.position == kNone) return kNoSlot;
            if (e.hash == bits && matches(e.position)) return slot;
        }
    }
    void Place(Entry entry) {
        std::size_t slot = entry.hash & Mask();
        while (slots_[slot].position != kNone) slot = (slot + 1) & Mask();
        slots_[slot] = entry;
    }
    // Linear probing closes the gap by moving later entries of the run back, so that no
    // search stops early at it and no tombstones pile up.
    void EraseSlot(std::size_t hole) {
        --count_;
        for (std::size_t slot = (hole + 1) & Mask();; slot = (slot + 1) & Mask()) {
            const Entry e = slots_[slot];
            if (e.position == kNone) break;
            const std::size_t home = e.hash & Mask();
            // Moves back only an entry whose home is not inside (hole, slot].
            if (((slot - home) & Mask()) >= ((slot - hole) & Mask())) {
                slots_[hole] = e;
                hole = slot;
            }
        }
        slots_[hole].position = kNone;
    }
    void Grow() {
        std::vector<Entry> old(slots_.size() < 8 ? 16 : slots_.size() * 2);
        old.swap(slots_);
        for (const Entry& e : old)
            if (e.position != kNone) Place(e);
    }

    std::vector<Entry> slots_;
    std::size_t count_ = 0;
};

}  // namespace ZUV
