#pragma once

#include "engine/Input.hpp"
#include "engine/PersistentCall.hpp"
#include "engine/Selectable.hpp"

namespace engine {

/// A push button: a click on it, while it accepts input, runs `onClick`.
class Button final : public Selectable, public IPointerClickHandler {
public:
    /// Authored calls, then listeners added at run time.
    CallList onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
