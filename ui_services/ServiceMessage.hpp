#pragma once

#include <string>

#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/TextAnchor.hpp"
#include "foundation/events/AgentObject.hpp"

namespace ZUV {

/// One line of service text (loading messages) from the object template "ServiceMessage",
/// placed at one of nine screen positions and hidden on request or after a delay. The one
/// instance lives under the service canvas and is switched on and off for reuse. Without the
/// template the message is empty: every call succeeds and nothing is shown. Main thread only.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    /// The object template of the message.
    static constexpr const char* kTemplatePath = "ServiceMessage";

    /// The text widget (authored).
    engine::Ref<engine::Text> message;

    /// Shows `text`, cancelling a scheduled hide; with `duration` > 0 the message hides itself
    /// after that many seconds of game time. Answers the message (an empty one without the
    /// template).
    static ServiceMessage& Show(const std::string& text, float duration = 0);
    /// Hides the message now, or after `delay` seconds of game time when `delay` > 0; nothing
    /// without a shown message or on an empty one.
    static void Hide(float delay = 0);

    /// Switches the message off; it stays for reuse.
    void HideMessage();
    /// Places the box at `anchor` of the screen: its pivot and both anchors go to that point.
    ServiceMessage& SetPosition(engine::TextAnchor anchor);
    /// Aligns the text in its box.
    ServiceMessage& SetAlligment(engine::TextAnchor anchor);
    /// Replaces the text.
    ServiceMessage& SetMessage(const std::string& text);

    /// Made without its template: the setters do nothing.
    bool isEmpty() const { return empty; }

private:
    static ServiceMessage& ShowEmpty();
    /// Replaces any scheduled hide with one after `delay` seconds of game time.
    void ScheduleHide(float delay);
    void CancelHide();
    engine::Coroutine HideAfter(float delay);

    bool empty = false;
    engine::RoutineHandle hide_routine;
};

}  // namespace ZUV
