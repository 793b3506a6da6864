#pragma once

#include <type_traits>

namespace engine {

class Component;

/// Per-frame hooks a component type overrides; the frame loop only walks components that
/// have the hook, so objects without per-frame work cost nothing per frame.
enum ComponentHook : unsigned {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
};

/// The per-frame hooks T (or a base between T and Component) declares.
template <typename T>
constexpr unsigned HooksOf() {
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        hooks |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        hooks |= kHookFixedUpdate;
    return hooks;
}

}  // namespace engine
