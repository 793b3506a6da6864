/*
 * Shows and hides a panel together with its blocker, either at once or by animating the scale.
 * ShowPannel records the requested state, stops any running animation and picks one of the two
 * ways. Showing registers and switches on before scaling up; an animated hide scales down first
 * and switches off in the completion. Registering can call back into OnVisibilityChanged, so the
 * requested state may change in the middle of a show.
 */
#include "ui_services/DialoguePanel.hpp"

#include <memory>

#include <glm/vec3.hpp>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "foundation/scheduling/DoSmoothInstruction.hpp"
#include "ui_services/OrderedViewsManager.hpp"
#include "ui_services/PointerClickHandler.hpp"

namespace ZUV {

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // Leaves the requested state and the registration alone, so the panel can come back once it is
    // uncovered.
    if (!disable_on_overlap_view) ActivatePanelObjects(visible);
    else if (!visible) ShowPannel(false, true);
}

void DialoguePanel::Awake() {
    if (!blocker) return;
    blocker_handler = blocker->GetComponent<PointerClickHandler>();
    if (!blocker_handler) blocker_handler = blocker->AddComponent<PointerClickHandler>();
}

void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() {
    if (blocker_handler) blocker_handler->click += {this, &DialoguePanel::BlockerClick};
}

void DialoguePanel::OnDisable() {
    // Switching the object off stops the animation; the panel still ends as it was asked to.
    if (showRoutine.IsRunning()) {
        StopRoutine(showRoutine);
        showRoutine = {};
        SetScale(pannelVisible ? 1.0f : 0.0f);
        // The stopped hide can no longer reach its completion, which would have done this.
        if (!pannelVisible) DeactivateView();
    }
    if (blocker_handler) blocker_handler->click -= {this, &DialoguePanel::BlockerClick};
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // At time 10 with a 0.2 s animation and a 0.016 s frame, taps count from 10.216. The extra
    // frame allows for the animation ending on a frame boundary.
    timeAllowBlocker = engine::Time::realtimeSinceStartup() + anim_duration + engine::Time::unscaledDeltaTime();
    // Otherwise a half-done hide could go on shrinking a panel that is being shown, and then
    // switch it off.
    StopRoutine(showRoutine);
    showRoutine = {};
    // Routines need this object on; a panel that is off jumps to the new state.
    if (use_tween && gameObject().activeInHierarchy())
        TweenAnimation(param, param ? engine::Action{} : engine::Action{this, &DialoguePanel::DeactivateView});
    else
        NoTweenAction(param);
}

void DialoguePanel::TogglePannel() { ShowPannel(!pannelVisible, true); }

void DialoguePanel::OpenSettingsPannel() { ShowPannel(!pannelVisible, true); }

void DialoguePanel::ActivateView() {
    // On before registering: a view above may switch the panel off again while it registers.
    ActivatePanelObjects(true);
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DeactivateView() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
    ActivatePanelObjects(false);
}

void DialoguePanel::TweenAnimation(bool show, engine::Action complete) {
    if (show) {
        ActivateView();
        // A view above it may have hidden the panel while it registered.
        if (!pannelVisible) return;
    }
    if (!pannel) {
        // With no panel to scale, a hide must still switch off the blocker and unregister.
        if (complete) complete();
        return;
    }
    // Starts from the current scale, so a hide reversed at 0.4 grows from 0.4 to 1 without a jump.
    auto tween = std::make_shared<DoSmoothInstruction>(pannel->localScale(), glm::vec3(show ? 1.0f : 0.0f),
                                                       anim_duration, [target = pannel](glm::vec3 scale) {
                                                           if (target) target->set_localScale(scale);
                                                       });
    tween->SetUnscaleTime(true).OnComplete(complete);
    showRoutine = StartRoutine(std::move(tween));
}

void DialoguePanel::NoTweenAction(bool show) {
    // Set before ActivateView, so a hide started while the view registers isn't overwritten by
    // full scale.
    SetScale(show ? 1.0f : 0.0f);
    if (show) ActivateView();
    else DeactivateView();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    if (pannel) pannel->gameObject().SetActive(param);
    if (blocker) blocker->SetActive(param);
    OnVisibleChanged.Invoke(param);
}

void DialoguePanel::BlockerClick(const engine::PointerEventData&) {
    if (engine::Time::realtimeSinceStartup() < timeAllowBlocker) return;
    OnBlockerClick();
}

void DialoguePanel::SetScale(float scale) {
    if (pannel) pannel->set_localScale(glm::vec3(scale));
}

}  // namespace ZUV
