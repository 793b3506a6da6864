#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace ZUV {

class LangToggle;

/// Slides a scrollable list of language toggles in and out, turning an arrow as it goes, and
/// scrolls the current language into view when it opens.
class SlidingPanel : public engine::Component {
public:
    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    /// Turned 180 degrees about z while shown.
    engine::Ref<engine::Transform> Rotator;
    /// Holds the toggles; the first scroll area among the children when not authored.
    engine::Ref<engine::ScrollArea> scroller;
    /// In panel sizes: y = 1 slides up, y = -1 down.
    glm::vec2 slide_direction{0, 1};
    /// Seconds of game time for either animation.
    float sliderDeuration = 0.5f;
    std::vector<engine::Ref<LangToggle>> children;

    void Start() override { Init(); }
    /// Collects the toggles and places the panel at its start position.
    virtual void Init();
    /// Opens a closed panel or closes an open one, reversing a running animation from where it is.
    void ShowMenu();
    void OnStopMove() { isMoving = false; }
    /// Hidden: (0, 0); shown: the panel's size times `slide_direction`.
    glm::vec2 GetSlidingTarget(bool show, float t) const;
    /// The toggle's place in the list: i / (n - 1), or 1 for fewer than two toggles.
    float GetScrollPos(int active_item) const;
    /// Scrolls a vertical list to 1 - pos, a horizontal one to pos.
    void ScrollToActive(float pos);

private:
    engine::UiRect* Slider() const;
    std::vector<engine::RoutineHandle> moves_;
};

}  // namespace ZUV
