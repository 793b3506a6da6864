/*
 * Slides a panel of language toggles in and out while turning an arrow, and scrolls the list to
 * the current language when it opens. Init finds the scroll area, collects the toggles and sets
 * the start state; ShowMenu then flips that state on each call and starts the two timed moves. The
 * hidden position is the origin, and the shown one is the panel's size times slide_direction.
 */
#include "localization/SlidingPanel.hpp"

#include "engine/SceneObject.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/DoSmoothInstruction.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "localization/LangToggle.hpp"
#include "localization/Languages.hpp"

namespace ZUV {

engine::UiRect* SlidingPanel::Slider() const { return GetComponent<engine::UiRect>(); }

void SlidingPanel::Init() {
    if (!scroller) scroller = gameObject().GetComponentInChildren<engine::ScrollArea>(true);
    // Emptied first, so that a repeated Init does not list the toggles twice; GetScrollPos relies
    // on their count and order.
    children.clear();
    if (engine::ScrollArea* area = scroller.get(); area && area->content)
        for (auto* toggle : area->content->gameObject().GetComponentsInChildren<LangToggle>())
            children.emplace_back(toggle);
    else
        Utility::ZUVDebugExtensions::Warning(Utility::ZUVDebug::Localization,
                                             "SlidingPanel have no ScrollRect in childrens");
    if (engine::Transform* arrow = Rotator.get()) arrow->set_localEulerAngles({0, 0, 0});
    isMoving = false;
    sliderShown = !default_hidden;
    // Only a hidden start moves the panel; otherwise it stays where its layout put it.
    if (engine::UiRect* slider = Slider(); slider && default_hidden)
        slider->anchoredPosition = GetSlidingTarget(false, 0);
}

void SlidingPanel::ShowMenu() {
    // Moves still running would write the same angle and position as the new ones. Since the new
    // moves start from the current values, a call halfway through turns the panel back from where
    // it is.
    for (const auto handle : moves_) StopRoutine(handle);
    moves_.clear();
    sliderShown = !sliderShown;
    if (sliderShown && !children.empty()) {
        const Language current = Languages::GetLanguage();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LangToggle* toggle = children[i].get();
            // An entry whose toggle no longer exists is skipped but keeps its index, so the
            // positions of the others do not shift.
            if (!toggle || toggle->lang != current) continue;
            const float pos = GetScrollPos(static_cast<int>(i));
            // The call runs on a later frame, when the panel may be gone, so it holds a checked
            // reference instead of a bare this.
            NextFrameCall::AddOneTimeCall([panel = engine::Ref<SlidingPanel>(this), pos] {
                if (SlidingPanel* self = panel.get()) self->ScrollToActive(pos);
            });
            break;
        }
    }
    isMoving = true;
    const engine::Action stop{this, &SlidingPanel::OnStopMove};
    if (engine::Transform* arrow = Rotator.get()) {
        // Opening turns the arrow from its present angle to 180 degrees, closing turns it back to
        // 0; the reference is checked at each step in case the arrow is destroyed meanwhile.
        auto turn = std::make_shared<DoSmoothInstruction>(arrow->localEulerAngles().z, sliderShown ? 180.0f : 0.0f,
                                                          sliderDeuration,
                                                          [ref = engine::Ref<engine::Transform>(arrow)](float z) {
                                                              if (engine::Transform* t = ref.get())
                                                                  t->set_localEulerAngles({0, 0, z});
                                                          });
        turn->OnComplete(stop);
        moves_.push_back(StartRoutine(turn));
    }
    if (engine::UiRect* slider = Slider()) {
        const glm::vec2 target = GetSlidingTarget(sliderShown, 1);
        // The 2D position travels as a 3D vector with z 0, and z is dropped again when the
        // position is written.
        auto slide = std::make_shared<DoSmoothInstruction>(glm::vec3(slider->anchoredPosition, 0), glm::vec3(target, 0),
                                                           sliderDeuration,
                                                           [ref = engine::Ref<engine::UiRect>(slider)](glm::vec3 at) {
                                                               if (engine::UiRect* r = ref.get())
                                                                   r->anchoredPosition = glm::vec2(at);
                                                           });
        slide->OnComplete(stop);
        moves_.push_back(StartRoutine(slide));
    }
}

glm::vec2 SlidingPanel::GetSlidingTarget(bool show, float) const {
    const engine::UiRect* slider = Slider();
    if (!show || !slider) return {0, 0};
    const auto size = slider->rect();
    // A 300 by 200 panel with slide_direction (0, -1) is shown at (0, -200).
    return {size.width * slide_direction.x, size.height * slide_direction.y};
}

float SlidingPanel::GetScrollPos(int active_item) const {
    const auto n = static_cast<int>(children.size());
    // Item 2 of five toggles gives 2 / 4 = 0.5. Fewer than two toggles would mean dividing by zero
    // or less, so they get a fixed 1.
    return n < 2 ? 1.0f : static_cast<float>(active_item) / static_cast<float>(n - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    engine::ScrollArea* area = scroller.get();
    if (!area) return;
    // The vertical position counts the other way: the first item (0) sets 1 and the last (1) sets
    // 0.
    if (area->vertical) area->set_verticalNormalizedPosition(1 - pos);
    else area->set_horizontalNormalizedPosition(pos);
}

}  // namespace ZUV
