/*
 * Links one toggle of a language list to its language: turning it on requests the language, and
 * the load event then updates the toggle and its mark.
 */
#include "localization/LangToggle.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Toggle.hpp"
#include "localization/Languages.hpp"

namespace ZUV {

void LangToggle::Awake() {
    if (!Languages::IsAvailable(lang)) {
        gameObject().SetActive(false);
        return;
    }
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    // Set before the listener is added, so that showing the current language does not request it
    // again.
    if (lang == Languages::GetLanguage()) toggle->set_isOn(true);
    toggle->onValueChanged.AddListener({this, &LangToggle::OnValueChanged});
}

void LangToggle::OnEnable() {
    Languages::add_OnLangChange({this, &LangToggle::ShowCurrent});
    ShowCurrent(Languages::GetLanguage());  // the language may have changed while it was off
}

void LangToggle::OnDisable() { Languages::remove_OnLangChange({this, &LangToggle::ShowCurrent}); }

void LangToggle::ShowCurrent(Language current) {
    // Without the notification, since a change made here would otherwise come back through
    // OnValueChanged as a new request.
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(lang == current);
    if (engine::SceneObject* shown = mark.get()) shown->SetActive(lang == current);
}

void LangToggle::OnValueChanged(bool enabled) {
    if (enabled) Languages::SetLanguage(lang);
}

}  // namespace ZUV
