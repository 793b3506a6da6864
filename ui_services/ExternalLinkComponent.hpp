#pragma once

#include "engine/Component.hpp"
#include "engine/PersistentCall.hpp"
#include "ui_services/IOrderedView.hpp"

namespace ZUV {

/// An ordered view that only runs authored calls when it is shown or hidden; registered
/// while enabled, static ones at the bottom (order -100), others above the current top.
/// Better use Ordered Game Object instead.
class ExternalLinkComponent : public engine::Component, public IOrderedView {
public:
    bool is_static = false;
    engine::CallList OnExternalLinkHide;
    engine::CallList OnExternalLinkShow;

    bool IsStatic() const { return is_static; }
    /// Runs OnExternalLinkShow or OnExternalLinkHide.
    void Show(bool visible);
    /// Show(visible).
    void OnVisibilityChanged(bool visible) override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ZUV
