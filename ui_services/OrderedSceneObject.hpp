#pragma once

#include "engine/Component.hpp"
#include "engine/PersistentCall.hpp"
#include "ui_services/IOrderedView.hpp"

namespace ZUV {

/// Makes its scene object an ordered view: registered while enabled, switched on and off by
/// the ordered views manager.
class OrderedSceneObject : public engine::Component, public IOrderedView {
public:
    /// Switches the object to `visible` (without re-registering) and runs OnShown or OnHide.
    void OnVisibilityChanged(bool visible) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Authored order; 0 stands for one above the current top.
    int order = 0;
    /// False while the manager itself switches the object.
    bool naturalChange = true;
    engine::CallList OnShown;
    engine::CallList OnHide;
};

}  // namespace ZUV
