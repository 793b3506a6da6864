#pragma once

#include "engine/Component.hpp"

namespace engine {

/// The UI's input event system. Clicks injected through Input reach widgets with or without
/// one; the framework makes sure one exists, as a device build needs it.
class EventSystem final : public Component {
public:
    /// The first enabled event system on an active object, or null.
    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
