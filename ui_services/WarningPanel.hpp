#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Delegate.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"
#include "engine/PersistentCall.hpp"
#include "foundation/events/AgentObject.hpp"
#include "localization/Languages.hpp"
#include "ui_services/IOrderedView.hpp"

namespace ZUV {

/// A modal message box from the object template "WarningPanel": title, message, picture,
/// check box, accept and cancel buttons, a progress or endless indicator, and a reaction to
/// taps outside the box. Class-level calls make and address the current (newest) panel;
/// older panels stay on screen until they hide themselves. A panel is configured by chained
/// calls. Without the template a panel is empty: its setters do nothing and none of its
/// callbacks ever run. Main thread only.
class WarningPanel final : public AgentObject<WarningPanel>,
                           public IOrderedView,
                           public engine::IPointerClickHandler {
public:
    /// The object template of the panel.
    static constexpr const char* kTemplatePath = "WarningPanel";
    /// The picture of the no-connection warning in the built-in resources.
    static constexpr const char* kNoConnectionPicture = "Nointernet";

    // Authored parts; each is optional and switched off in the template until used.
    engine::Ref<engine::Animator> animator;  ///< triggers "Show" and "Hide"
    engine::Ref<engine::SceneObject> panel;  ///< the box
    engine::Ref<engine::Text> tigle_text;
    engine::Ref<engine::Text> warning_text;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> toggle_text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> process_indicator;  ///< progress bar or endless indicator
    engine::Ref<engine::Button> accept_button;
    engine::Ref<engine::Button> cancel_button;

    /// A new current panel under the service canvas: above the fade screen and everything
    /// placed earlier with `layer_above_fade`, else beneath them and, with `isOrderedView`,
    /// registered as an ordered view above the current top.
    /// (A template only so that a text literal never reads as `layer_above_fade`.)
    static WarningPanel& Show(std::same_as<bool> auto layer_above_fade, bool isOrderedView = true) {
        return ShowPanel(layer_above_fade, isOrderedView);
    }
    /// Show, then SetMessage(message).
    static WarningPanel& Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
    /// A panel with the waiting text of the current language and the endless indicator, closed
    /// by a tap outside the box.
    static WarningPanel& ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    /// A panel with the blinking no-connection picture.
    static WarningPanel& ShowNoConnection(bool layer_above_fade = false, bool isOrderedView = true);
    /// The current panel when one is shown; else a new one asking to try again later.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    /// A panel announcing an update; accepting opens the store page on Android.
    static WarningPanel& ShowUpdateApplication();
    /// Hides the current panel, if any.
    static void Hide();
    /// A current panel exists.
    static bool IsShown();

    /// Shows the title text.
    WarningPanel& SetTitle(const std::string& message);
    /// Shows the message text.
    WarningPanel& SetMessage(const std::string& message);
    /// Shows `sprite`; a click on it presses accept. With `isBlinking` its alpha pulses.
    WarningPanel& SetImage(std::shared_ptr<engine::Sprite> sprite, bool isBlinking = false);
    /// An empty message hides the check box; else it is shown with the label, set to
    /// `def_value` without its old listeners, and then tells `on_toggle` of changes.
    WarningPanel& SetToggle(const std::string& toggle_message, engine::Delegate<void(bool)> on_toggle = {},
                            bool def_value = true);
    /// The check box state; false on an empty panel or one without a check box.
    bool TryGetToggleValue(bool& value) const;
    /// Shows the accept button and adds `on_accept`; with `close_on_accept` it also hides the panel.
    WarningPanel& OnAccept(engine::Action on_accept, bool close_on_accept = true);
    /// Shows the cancel button and adds `on_cancel`; with `cloase_on_cancel` it also hides the panel.
    WarningPanel& OnCancel(engine::Action on_cancel, bool cloase_on_cancel = true);
    /// Adds `on_fade_click` to the taps outside the box; with `close_on_click` such a tap then
    /// also hides the panel, once and last.
    WarningPanel& OnFadeClick(engine::Action on_fade_click, bool close_on_click);
    /// Runs the endless indicator (fill 0 → 1 → 0 every two real seconds), turning it with
    /// `with_rotation`; nothing when it runs already or there is no indicator.
    WarningPanel& SetEndlessProgress(bool with_rotation = true);
    /// Shows the indicator as a progress bar filled to `percent` (0..1), ending the endless run.
    WarningPanel& SetProgress(float percent);
    /// Ends the endless run and switches the indicator off.
    WarningPanel& HideProgressIndicator();

    /// Hides the panel for good: the "Hide" trigger, then destruction 0.5 real seconds later.
    /// Later hides do nothing.
    void HideMessage();
    /// Hides the panel after `delay` seconds of real time.
    void HideMessage(float delay);
    /// On Android opens this application's store page; elsewhere hides the panel.
    void OnAcceptUpdate();

    /// Made without its template: the setters do nothing.
    bool isEmpty() const { return empty; }

    /// Switched by the ordered views; a panel shown again becomes the current one.
    void OnVisibilityChanged(bool param) override;
    /// A tap on the panel's own background (outside the box) runs the fade-click actions.
    void OnPointerClick(const engine::PointerEventData& event) override;

    void Update() override;
    void OnDestroy() override;

private:
    static WarningPanel& ShowPanel(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowEmpty();
    /// The waiting text in `language`.
    static std::string_view PleaseWaitText(Languages::Language language);
    static bool IsRussian();

    engine::Action HideAction();
    /// Shows `button`, adds `action`, and with `close` makes it hide the panel, once and last.
    void AddButtonAction(engine::Button* button, const engine::Action& action, bool close);
    void PressAccept();
    void StartEndlessIndicator();
    void StopEndlessIndicator();
    void SetEndlessImageBlinking();

    engine::CallList click_on_fade;
    bool empty = false;
    bool endless_process_enabled = false;
    /// Seconds to an automatic hide; at or below -10: none.
    float close_delay = -20;
    bool disposed = false;
    /// Registered with the ordered views, so destruction unregisters it.
    bool ordered_view = false;
};

}  // namespace ZUV
