#pragma once

#include "engine/Component.hpp"
#include "engine/Delegate.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "ui_services/IOrderedView.hpp"
#include "ui_services/UiServicesFwd.hpp"

namespace ZUV {

/// Base of the pop-up panels placed in scenes: the panel scales in and out over a short
/// real-time animation, a full-screen blocker behind it closes it when tapped, and while
/// shown it can take part in the ordered views. It starts hidden. The component sits on an
/// object that stays on; `pannel` and `blocker` are switched.
class DialoguePanel : public engine::Component, public IOrderedView {
public:
    // Authored.
    engine::Ref<engine::Transform> pannel;  ///< scaled between 0 and 1
    engine::Ref<engine::SceneObject> blocker;  ///< the full-screen click catcher behind the panel
    float anim_duration = 0.2f;  ///< seconds of real time
    bool contains_external_links = false;  ///< registered as an ordered view while shown
    bool disable_on_overlap_view = true;  ///< hides itself when another ordered view covers it
    int order_of_view = 0;

    /// Raised whenever the panel objects are switched on (true) or off.
    SafeEvent<void(bool)> OnVisibleChanged;

    /// The requested state.
    bool isVisible() const { return pannelVisible; }

    /// With `disable_on_overlap_view` a covered panel hides itself with the animation and an
    /// uncovered one stays as it is; without it the panel objects follow `visible`.
    void OnVisibilityChanged(bool visible) override;

    /// Finds or adds the click relay on `blocker`.
    void Awake() override;
    /// Hides the panel without animation.
    void Start() override;
    void OnEnable() override;
    /// Ends a running animation in its final state and leaves the ordered views.
    void OnDisable() override;

    /// What a tap on the blocker does once the blocker accepts taps: hide with the animation.
    virtual void OnBlockerClick();
    /// Shows (`param`) or hides the panel, animated with `use_tween`. The blocker ignores
    /// taps until the animation is over.
    virtual void ShowPannel(bool param, bool use_tween = true);
    /// ShowPannel(!isVisible(), true).
    void TogglePannel();
    /// ShowPannel(!isVisible(), true).
    void OpenSettingsPannel();
    /// Registers (with `contains_external_links`) and switches the panel objects on.
    void ActivateView();
    /// Unregisters and switches the panel objects off.
    void DeactivateView();

protected:
    /// Scales towards 1 (showing: registered and switched on first) or 0, then runs `complete`.
    virtual void TweenAnimation(bool show, engine::Action complete);
    /// Jumps to the shown or hidden state.
    virtual void NoTweenAction(bool show);
    /// Switches `pannel` and `blocker` and raises OnVisibleChanged.
    virtual void ActivatePanelObjects(bool param);

private:
    void BlockerClick(const engine::PointerEventData& eventData);
    void SetScale(float scale);

    bool pannelVisible = false;
    engine::Ref<PointerClickHandler> blocker_handler;
    /// Real time before which blocker taps are ignored.
    float timeAllowBlocker = 0;
    engine::RoutineHandle showRoutine;
};

}  // namespace ZUV
