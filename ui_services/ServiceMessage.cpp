/*
 * Shows a single reusable line of text and hides it by request or timer. Show fetches the shared
 * instance, switches it on, sets the text and restarts the timer. Both Hide and the timer routine
 * end in HideMessage, which only switches the object off. Without the template, an instance
 * flagged empty takes its place, so chained calls still work.
 */
#include "ui_services/ServiceMessage.hpp"

#include <glm/vec2.hpp>

#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"

namespace ZUV {

ServiceMessage& ServiceMessage::Show(const std::string& text, float duration) {
    ServiceMessage* shown = CheckUIAgent(kTemplatePath, false) ? Instance() : nullptr;
    if (!shown) return ShowEmpty();
    if (shown->empty) return *shown;
    shown->gameObject().SetActive(true);
    shown->SetMessage(text);
    // A timer left from an earlier Show would hide the new text. The object is already on here,
    // which ScheduleHide needs to start its routine.
    shown->CancelHide();
    if (duration > 0) shown->ScheduleHide(duration);
    return *shown;
}

ServiceMessage& ServiceMessage::ShowEmpty() {
    CheckAgent();
    ServiceMessage& bare = *Instance();
    bare.empty = true;
    return bare;
}

void ServiceMessage::Hide(float delay) {
    ServiceMessage* shown = Instance();
    if (!shown || shown->empty) return;
    if (delay > 0) shown->ScheduleHide(delay);
    else shown->HideMessage();
}

void ServiceMessage::HideMessage() {
    // An empty message sits on the service container itself, which must stay on.
    if (empty) return;
    CancelHide();
    gameObject().SetActive(false);
}

ServiceMessage& ServiceMessage::SetPosition(engine::TextAnchor anchor) {
    engine::UiRect* box = gameObject().rect();
    if (empty || !box) return *this;
    const int code = static_cast<int>(anchor);
    // Code 5 gives x = 2 * 0.5 = 1 and, by integer division, y = 1 - 1 * 0.5 = 0.5.
    const glm::vec2 point{static_cast<float>(code % 3) * 0.5f, 1 - static_cast<float>(code / 3) * 0.5f};
    box->pivot = box->anchorMin = box->anchorMax = point;
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(engine::TextAnchor anchor) {
    if (!empty && message) message->alignment = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
    if (!empty && message) message->text = text;
    return *this;
}

void ServiceMessage::ScheduleHide(float delay) {
    CancelHide();
    // A message that is already off has nothing left to hide.
    if (gameObject().activeInHierarchy()) hide_routine = StartRoutine(HideAfter(delay).Share());
}

void ServiceMessage::CancelHide() {
    StopRoutine(hide_routine);
    hide_routine = {};
}

engine::Coroutine ServiceMessage::HideAfter(float delay) {
    // HideMessage stops this very routine through its handle, so it has to stay the last step.
    co_yield engine::WaitForSeconds{delay};
    HideMessage();
}

}  // namespace ZUV
