#pragma once

#include "engine/Input.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "ui_services/PointerClickBase.hpp"

namespace ZUV {

/// A click relay: raises `click` for every click that counts (see PointerClickBase).
class PointerClickHandler : public PointerClickBase {
public:
    using ClickEvent = SafeEvent<void(const engine::PointerEventData&)>;

    /// Told about every click that counts.
    ClickEvent click;

    /// Subscribes `handler` to `click`; returns this relay, for chaining.
    PointerClickHandler* OnClick(const ClickEvent::Handler& handler);
    /// Raises `click`.
    void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace ZUV
