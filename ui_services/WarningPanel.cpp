/*
 * Builds modal panels, fills them in through chained setters and takes them down again. ShowPanel
 * makes a new panel and the current instance; the setters then switch on the parts they need and
 * attach listeners. Buttons, background taps, the countdown in Update and the class-level Hide all
 * end in HideMessage, which acts once per panel and delays destruction for the animation. The
 * ordered views may switch a panel off and on in between, and OnVisibilityChanged then restores
 * its current status and indicator. The empty flag turns the setters into no-ops when the template
 * is unavailable.
 */
#include "ui_services/WarningPanel.hpp"

#include <utility>

#include "engine/Animator.hpp"
#include "engine/Application.hpp"
#include "engine/Button.hpp"
#include "engine/Exception.hpp"
#include "engine/Image.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/Toggle.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "foundation/scheduling/DoSmoothInstruction.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/utils/EndlessRotation.hpp"
#include "foundation/utils/Utils.hpp"
#include "localization/LocalizationManager.hpp"
#include "ui_services/EndlessIndicatorAction.hpp"
#include "ui_services/OrderedViewsManager.hpp"

namespace ZUV {
namespace {

using Language = Languages::Language;

// A hidden panel stays for its "Hide" animation before it goes.
constexpr float kDestroyDelay = 0.5f;

// Parts are optional, so a missing text widget is skipped. An empty string still switches the
// widget on.
void ShowText(engine::Text* text, const std::string& message) {
    if (!text) return;
    text->gameObject().SetActive(true);
    text->text = message;
}

}  // namespace

// Class-level operations.

WarningPanel& WarningPanel::ShowPanel(bool layer_above_fade, bool isOrderedView) {
    // The current panel stays on screen until it hides itself; class-level calls now address the new one.
    set_Instance(nullptr);
    WarningPanel* shown = CheckUIAgent(kTemplatePath, !layer_above_fade) ? Instance() : nullptr;
    if (!shown) return ShowEmpty();
    // Only panels beneath the fade screen join the ordered views; above it, isOrderedView has no
    // effect. The flag is kept because OnDestroy must undo the registration.
    if (!layer_above_fade && isOrderedView) {
        shown->ordered_view = true;
        OrderedViewsManager::AddView(shown, 0);
    }
    if (shown->animator) shown->animator->SetTrigger("Show");
    return *shown;
}

WarningPanel& WarningPanel::ShowEmpty() {
    // CheckAgent has to provide an instance without the template, since the next line dereferences
    // it unchecked. Callers get a reference either way and can keep chaining.
    CheckAgent();
    WarningPanel& bare = *Instance();
    bare.empty = true;
    return bare;
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return ShowPanel(layer_above_fade, isOrderedView).SetMessage(message);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // The language is read once here, so a later language change does not alter a panel already on
    // screen. The empty fade action leaves closing as the only effect of a tap.
    return Show(std::string(PleaseWaitText(LocalizationManager::GetLanguage())), layer_above_fade, externalLink)
        .SetEndlessProgress(true)
        .OnFadeClick({}, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    // SetImage makes the picture press accept, so a caller can chain OnAccept to react to a tap on
    // it.
    return ShowPanel(layer_above_fade, isOrderedView)
        .SetImage(engine::Resources::Load<engine::Sprite>(kNoConnectionPicture), true);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // An existing panel is returned untouched, whatever it says, and both arguments are then
    // ignored. This keeps repeated failures from stacking panels.
    if (IsShown()) return *Instance();
    return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                            : "Oh, something broken. Please try again later.",
                layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& shown = ShowPanel(true, true);
    if (IsRussian()) shown.SetMessage("Пожалуйста, обновите игру!").SetTitle("Вышло важное обновление!");
    else shown.SetMessage("Please update!").SetTitle("Update is available!");
    // Closing is left to OnAcceptUpdate: on Android the panel stays up after the store page is
    // opened.
    return shown.OnAccept({&shown, &WarningPanel::OnAcceptUpdate}, false);
}

void WarningPanel::Hide() {
    if (WarningPanel* current = Instance()) current->HideMessage();
}

bool WarningPanel::IsShown() { return Instance() != nullptr; }

std::string_view WarningPanel::PleaseWaitText(Language language) {
    switch (language) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        default: return "Please wait";
    }
}

bool WarningPanel::IsRussian() { return LocalizationManager::GetLanguage() == Language::Russian; }

// Configuration of one panel.

WarningPanel& WarningPanel::SetTitle(const std::string& message) {
    if (!empty) ShowText(tigle_text.get(), message);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(const std::string& message) {
    if (!empty) ShowText(warning_text.get(), message);
    return *this;
}

WarningPanel& WarningPanel::SetImage(std::shared_ptr<engine::Sprite> sprite, bool isBlinking) {
    if (empty || !image) return *this;
    image->gameObject().SetActive(true);
    image->sprite = std::move(sprite);
    auto* press = image->GetComponent<engine::Button>();
    if (!press) press = image->gameObject().AddComponent<engine::Button>();
    const engine::Action pressAccept{this, &WarningPanel::PressAccept};
    // Removing before adding keeps one listener when SetImage is called again; otherwise a single
    // tap would run the accept actions twice.
    press->onClick.RemoveListener(pressAccept);
    press->onClick.AddListener(pressAccept);
    if (isBlinking) SetEndlessImageBlinking();
    return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, engine::Delegate<void(bool)> on_toggle,
                                      bool def_value) {
    if (empty || !toggle) return *this;
    if (toggle_message.empty()) {
        toggle->gameObject().SetActive(false);
        return *this;
    }
    toggle->gameObject().SetActive(true);
    ShowText(toggle_text.get(), toggle_message);
    // The listeners are cleared before the value is set and the new one is added after it, so
    // neither old nor new listeners hear about the default value.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->set_isOn(def_value);
    toggle->onValueChanged.AddListener(on_toggle);
    return *this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    // On failure `value` keeps what the caller put there.
    if (empty || !toggle) return false;
    value = toggle->isOn();
    return true;
}

WarningPanel& WarningPanel::OnAccept(engine::Action on_accept, bool close_on_accept) {
    if (!empty) AddButtonAction(accept_button.get(), on_accept, close_on_accept);
    return *this;
}

WarningPanel& WarningPanel::OnCancel(engine::Action on_cancel, bool cloase_on_cancel) {
    if (!empty) AddButtonAction(cancel_button.get(), on_cancel, cloase_on_cancel);
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(engine::Action on_fade_click, bool close_on_click) {
    if (empty) return *this;
    // The hide action is taken out first, so it ends up behind the new action. With close_on_click
    // false it stays out, which also cancels the closing asked for by an earlier call.
    click_on_fade.RemoveListener(HideAction());
    click_on_fade.AddListener(on_fade_click);
    if (close_on_click) click_on_fade.AddListener(HideAction());
    return *this;
}

void WarningPanel::AddButtonAction(engine::Button* button, const engine::Action& action, bool close) {
    if (!button) return;
    button->gameObject().SetActive(true);
    button->onClick.AddListener(action);
    if (!close) return;
    // Moves the hide action to the end: after accept actions A and then B, both closing, the list
    // is A, B, hide. Without the removal it would be A, hide, B, hide.
    button->onClick.RemoveListener(HideAction());
    button->onClick.AddListener(HideAction());
}

engine::Action WarningPanel::HideAction() {
    // The cast selects the overload without a delay. Removing a listener relies on two actions
    // built here comparing equal.
    return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
}

void WarningPanel::PressAccept() {
    // Invokes the listeners directly, so it works even while the accept button is switched off.
    if (accept_button) accept_button->onClick.Invoke();
}

// Progress indicator and picture.

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // A second call would otherwise add another rotation component and start a second routine.
    if (empty || endless_process_enabled || !process_indicator) return *this;
    process_indicator->gameObject().SetActive(true);
    if (with_rotation) process_indicator->gameObject().AddComponent<EndlessRotation>();
    // Set even if the panel is off and the routine cannot start yet, because OnVisibilityChanged
    // reads this flag to start it later.
    endless_process_enabled = true;
    StartEndlessIndicator();
    return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
    if (empty) return *this;
    // The endless routine must end first, or it would go on overwriting the fill set below.
    StopEndlessIndicator();
    if (!process_indicator) {
        Utils::LogException(engine::Exception("the panel has no progress indicator"), "Warning Panel progress");
        return *this;
    }
    process_indicator->gameObject().SetActive(true);
    process_indicator->set_fillAmount(percent);
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    if (empty) return *this;
    StopEndlessIndicator();
    if (process_indicator) process_indicator->gameObject().SetActive(false);
    return *this;
}

void WarningPanel::StartEndlessIndicator() {
    // Switching the panel off ends the routine; OnVisibilityChanged starts it again.
    if (gameObject().activeInHierarchy()) StartRoutine(std::make_shared<EndlessIndicatorAction>(*process_indicator));
}

void WarningPanel::StopEndlessIndicator() {
    if (!endless_process_enabled) return;
    endless_process_enabled = false;
    if (process_indicator)
        if (auto* rotation = process_indicator->GetComponent<EndlessRotation>()) Destroy(rotation);
    StopAllRoutines();
}

void WarningPanel::SetEndlessImageBlinking() {
    if (!gameObject().activeInHierarchy()) return;
    // A picture at alpha 1 dims to 0.25, while one at 0.4 brightens to 1.
    const float from = image->color.a, to = from >= 1 ? 0.25f : 1.0f;
    // Over one second: a speed of |to - from| per second.
    auto blink = std::make_shared<DoSmoothInstruction>(from, to, 1.0f, [target = image](float alpha) {
        if (target) target->color.a = alpha;
    });
    blink->SetUnscaleTime(true).SetLoop(-1, true);
    StartRoutine(std::move(blink));
}

// Hiding.

void WarningPanel::HideMessage() {
    if (disposed) return;
    // Set before anything else, so that a second tap or the countdown cannot trigger or schedule
    // the hide again. The instance is also released at once, so IsShown is already false while the
    // animation plays.
    disposed = true;
    if (Instance() == this) set_Instance(nullptr);
    if (empty) {
        // Only the component goes: an empty panel has no object of its own to destroy.
        Destroy(this);
        return;
    }
    if (animator) animator->SetTrigger("Hide");
    DelayedCallHandler::DelayedCall(
        [root = engine::Ref<engine::SceneObject>(&gameObject())] {
            // The root may have been destroyed during the delay, so the captured reference is
            // tested first.
            if (root) Destroy(root.get());
        },
        kDestroyDelay, true);
}

// Only stores the time for Update to count down; a later call replaces it.
void WarningPanel::HideMessage(float delay) { close_delay = delay; }

void WarningPanel::OnAcceptUpdate() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
    else
        HideMessage();
}

void WarningPanel::Update() {
    // The default of -20 keeps the countdown idle. With a delay of 1 and frames of 0.5 seconds,
    // the checks see 1, 0.5, 0 and -0.5, and the fourth one hides. Later frames call HideMessage
    // again, which returns at once, until the value reaches -10.
    if (close_delay <= -10) return;
    if (close_delay < 0) HideMessage();
    close_delay -= engine::Time::unscaledDeltaTime();
}

// Ordered views, taps and destruction.

void WarningPanel::OnVisibilityChanged(bool param) {
    // Must be read before SetActive changes it. Being told to show while already on then neither
    // replays the animation nor starts a second indicator routine.
    const bool wasOff = !gameObject().activeSelf();
    gameObject().SetActive(param);
    if (!param) return;
    // A panel that is already hiding never becomes current again.
    if (!disposed) set_Instance(this);
    if (!wasOff) return;
    if (animator) animator->SetTrigger("Show");
    if (endless_process_enabled) StartEndlessIndicator();
}

void WarningPanel::OnPointerClick(const engine::PointerEventData& event) {
    // Taps on the box and its parts bubble up here too; only the background counts.
    if (event.target.get() == &gameObject()) click_on_fade.Invoke();
}

void WarningPanel::OnDestroy() {
    AgentObject::OnDestroy();
    // Only panels that ShowPanel added are removed, so the manager is not asked about others.
    if (ordered_view) OrderedViewsManager::RemoveView(this);
}

}  // namespace ZUV
