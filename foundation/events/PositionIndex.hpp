#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZUV {

/// An open-addressing hash set of positions into a list the caller keeps: it finds a listed
/// element's position from the element's hash in constant expected time. The caller says
/// which position holds the element sought (`matches`), so the set stores no elements.
/// Nothing is unfiled one by one: a position whose element went stays filed, `matches` refuses
/// it, and the next Refile drops it.
class PositionIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// The position of the element `matches` accepts among those filed under `hash`, or `kNone`.
    template <typename Match>
    std::uint32_t Find(std::size_t hash, Match matches) const {
        if (count_ == 0) return kNone;
        const auto bits = static_cast<std::uint32_t>(hash);
        for (std::size_t slot = bits & Mask(); slots_[slot].position != kNone; slot = (slot + 1) & Mask()) {
            const Entry& e = slots_[slot];
            if (e.hash == bits && matches(e.position)) return e.position;
        }
        return kNone;
    }
    /// The set has no room for one more position: Refile it first.
    bool Full() const { return (count_ + 1) * 2 > slots_.size(); }
    /// The position of the element `matches` accepts among those filed under `hash`; when there
    /// is none, files `position` under `hash` and answers `kNone`. One probe does both. Not Full.
    template <typename Match>
    std::uint32_t FindOrInsert(std::size_t hash, std::uint32_t position, Match matches) {
        const auto bits = static_cast<std::uint32_t>(hash);
        std::size_t slot = bits & Mask();
        for (; slots_[slot].position != kNone; slot = (slot + 1) & Mask()) {
            const Entry& e = slots_[slot];
            if (e.hash == bits && matches(e.position)) return e.position;
        }
        slots_[slot] = {position, bits};
        ++count_;
        return kNone;
    }
    /// Files positions 0 to `count` - 1 afresh, each under `hashOf(p)`, and nothing else, in
    /// twice the room they need at most. Reading the hashes from the list in order costs less
    /// than a walk of the old slots, and a list emptied bit by bit is not scanned at full size.
    template <typename HashOf>
    void Refile(std::uint32_t count, HashOf hashOf) {
        std::size_t room = 16;
        while (room < std::size_t{count} * 4) room *= 2;
        std::vector<Entry>(room).swap(slots_);
        for (std::uint32_t p = 0; p < count; ++p) Place({p, static_cast<std::uint32_t>(hashOf(p))});
        count_ = count;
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

    std::size_t Mask() const { return slots_.size() - 1; }

    void Place(Entry entry) {
        std::size_t slot = entry.hash & Mask();
        while (slots_[slot].position != kNone) slot = (slot + 1) & Mask();
        slots_[slot] = entry;
    }

    std::vector<Entry> slots_;
    std::size_t count_ = 0;  ///< filed positions, those of departed elements included
};

}  // namespace ZUV
