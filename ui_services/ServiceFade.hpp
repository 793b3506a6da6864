#pragma once

#include <memory>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Delegate.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/AgentObject.hpp"
#include "ui_services/IFadeCallbackReceiver.hpp"
#include "ui_services/UiServicesFwd.hpp"

namespace ZUV {

/// Covers and uncovers the whole screen, by alpha or by a growing fill image, and tells the
/// registered receivers when the screen starts to darken and when it is uncovered again.
/// Every operation is class-level; the screen is made from the object template "FadeScreen"
/// under the service canvas on first use and kept. Fades run in real seconds, so they go on
/// while the game is paused. Main thread only.
class ServiceFade final : public AgentObject<ServiceFade> {
public:
    /// The object template of the screen.
    static constexpr const char* kTemplatePath = "FadeScreen";

    /// Appends `receiver` unless an equal one (by its Equals) is listed.
    static void AddReceiver(std::shared_ptr<IFadeCallbackReceiver> receiver);
    /// Removes the first listed receiver equal to `receiver`, if any.
    static void RemoveReceiver(const IFadeCallbackReceiver& receiver);
    /// Removes every receiver of type T or derived from it.
    template <typename T>
    static void RemoveReceiver();
    /// The first receiver of type T, or none.
    template <typename T>
    static std::shared_ptr<T> FindReceiver();

    /// Fades the screen's alpha to `target_alpha` (1 covers, 0 uncovers) over `duration` real
    /// seconds (at once when not above 0), then calls `callback`. Transparent black as
    /// `background_color` keeps the template's own colour. Answers the running fade, on which
    /// a caller may wait, or none when it is already over.
    static engine::RoutineHandle FadeScreen(float target_alpha, float duration, engine::Action callback,
                                            engine::Color background_color = {0, 0, 0, 0});
    /// Grows the fill image to `target` (1 covers, 0 uncovers) over half of `duration`; a covering
    /// fill then holds for the other half, showing the loading UI when `visible_loading_ui`.
    /// Answers the running fade or none.
    static engine::RoutineHandle FadeScreenFillAmount(float target, float duration, engine::Action callback,
                                                      bool visible_loading_ui);
    /// Sets the screen's alpha at once, interrupting any running fade.
    static void SetAlpha(float target_alpha);
    /// FadeScreen(open ? 0 : 1, fade_time, callback).
    static engine::RoutineHandle SceneTransition(bool open, engine::Action callback, float fade_time);

    /// Switches the screen's loading UI (its direct children) on; nothing without a screen.
    static void ShowLoadingUI();
    /// Switches the screen's loading UI off; nothing without a screen.
    static void HideLoadingUI();

    void Awake() override;

    // The screen's parts, taken when it is made.

    /// The opacity group on the root: the alpha of alpha fades.
    engine::Ref<engine::OpacityGroup> fade_group;
    /// The root's graphic, whose colour is set per alpha fade.
    engine::Ref<engine::Graphic> background;
    /// The root's direct children in order: the loading UI.
    std::vector<engine::Ref<engine::SceneObject>> children;
    /// The fill image on the first child, or none.
    engine::Ref<engine::Image> imageFillAmount;
    /// The background's colour in the template.
    engine::Color default_color{0, 0, 0, 0};

private:
    friend class FadeJobBase;

    struct State {
        std::vector<std::shared_ptr<IFadeCallbackReceiver>> fade_receivers;
        std::shared_ptr<FadeJob> fadeJob;
        std::shared_ptr<FadeJobFillAmount> fadeJobFillAmount;
    };
    static State& state();

    /// The screen, made from its template when missing; none without a usable template.
    static ServiceFade* EnsureScreen();
    /// What a fade does without a screen: the receivers and the callback are told at once.
    static engine::RoutineHandle FadeWithoutScreen(float target, const engine::Action& callback);
    static void SetLoadingUI(bool visible);
    /// Interrupts the running jobs; their callbacks run at once.
    static void FinishJob();
    /// Empties the slot that holds `job`, once it has ended.
    static void ReleaseJob(const FadeJobBase& job);
    static void CallEventBeganToGetDark();
    static void CallEventBecameFullyVisible();
    /// Tells every receiver `event`; one that throws is logged and the others are still told.
    static void Tell(void (IFadeCallbackReceiver::*event)());
    /// The receivers' equality; one that throws is logged and counts as unequal.
    static bool Equal(const IFadeCallbackReceiver& listed, const IFadeCallbackReceiver& other);

    engine::RoutineHandle FadeAction(float target_alpha, float duration, engine::Action callback,
                                     engine::Color background_color);
    engine::RoutineHandle FadeActionFillAmount(float target, float duration, engine::Action callback,
                                               bool visible_loading_ui);
};

template <typename T>
void ServiceFade::RemoveReceiver() {
    std::erase_if(state().fade_receivers, [](const auto& r) { return dynamic_cast<const T*>(r.get()) != nullptr; });
}

template <typename T>
std::shared_ptr<T> ServiceFade::FindReceiver() {
    for (const auto& receiver : state().fade_receivers)
        if (auto found = std::dynamic_pointer_cast<T>(receiver)) return found;
    return nullptr;
}

}  // namespace ZUV
