#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

/// The components one per-frame hook is called on, in the order they were added. Each
/// component knows its place, so removing one is constant time: the place is emptied, and
/// empty places go in the sweep at the end of the frame.
class FrameList {
public:
    /// Which of a component's places this list keeps.
    enum Kind : std::uint8_t { kUpdate, kLateUpdate, kFixedUpdate, kKinds };
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    explicit FrameList(Kind kind) : kind_(kind) {}

    void Add(Component& component);
    /// Empties the component's place; does nothing when it is not listed.
    void Remove(Component& component);
    /// Closes the emptied places, keeping the order of the rest.
    void Sweep();

    std::size_t size() const { return items_.size(); }
    /// The component at `index`, or null when it was removed this frame.
    Component* operator[](std::size_t index) const { return items_[index]; }

private:
    std::vector<Component*> items_;
    Kind kind_;
    bool dirty_ = false;
};

}  // namespace engine
