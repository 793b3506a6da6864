/*
 * Looks up two optional components on a control's object and adjusts those it finds; a missing
 * animator is simply skipped.
 */
#include "ui_services/ControlSetup.hpp"

#include "engine/Animator.hpp"
#include "engine/Component.hpp"
#include "engine/UiRect.hpp"
#include "foundation/utils/RectTransformUtils.hpp"

namespace ZUV {

engine::UiRect* ControlSetup::Prepare(engine::Component& control, bool center_pivot) {
    if (auto* animator = control.GetComponent<engine::Animator>())
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* rectangle = control.GetComponent<engine::UiRect>();
    // The null test comes first because CenterPivot takes a reference.
    if (rectangle && center_pivot) RectTransformUtils::CenterPivot(*rectangle);
    return rectangle;
}

}  // namespace ZUV
