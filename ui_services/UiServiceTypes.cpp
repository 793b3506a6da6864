/*
 * Describes the UI components to the engine's type registry, giving each a string name together
 * with the fields, methods and events reachable by name. RegisterUiServiceTypes is the entry
 * point: it registers the general types first, then calls RegisterPanelTypes for the scene-level
 * ones, and adds the older names last. A type named in a Base call is registered before the types
 * that name it, across both functions. The strings are separate from the C++ identifiers, so
 * renaming a member in code leaves its registered name unchanged until the string is edited too.
 */
#include "ui_services/UiServiceTypes.hpp"

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "ui_services/KeyBindingButton.hpp"
#include "engine/Toggle.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "ui_services/ButtonClickHandler.hpp"
#include "ui_services/CanvasBlocker.hpp"
#include "ui_services/DialoguePanel.hpp"
#include "ui_services/ExternalLinkComponent.hpp"
#include "ui_services/NetworkReachabilityHandler.hpp"
#include "ui_services/NoInternetPlug.hpp"
#include "ui_services/LocalizedQualitySettingsMenu.hpp"
#include "ui_services/OpenPolicyURL.hpp"
#include "ui_services/OpenURL.hpp"
#include "ui_services/OrderedSceneObject.hpp"
#include "ui_services/PauseButton.hpp"
#include "ui_services/PausePanel.hpp"
#include "ui_services/PauseToggleButton.hpp"
#include "ui_services/PointerClickHandler.hpp"
#include "ui_services/QualitySettingsMenu.hpp"
#include "ui_services/QuitMenu.hpp"
#include "ui_services/ServiceFade.hpp"
#include "ui_services/ServiceMessage.hpp"
#include "ui_services/SettingsPanel.hpp"
#include "ui_services/ToggleButton.hpp"
#include "ui_services/UpdateAppButton.hpp"
#include "ui_services/WarningPanel.hpp"

namespace ZUV {
namespace {

// The panels, buttons and links scenes drop in.
void RegisterPanelTypes() {
    using engine::TypeRegistry;
    // DialoguePanel, the base, has its entry in RegisterUiServiceTypes ahead of the call to this
    // function. Only what PausePanel adds is listed here.
    TypeRegistry::RegisterComponent<PausePanel>("PausePanel")
        .Base<DialoguePanel>()
        .Field("show_on_esc", &PausePanel::show_on_esc)
        .Field("ignore_application_pause", &PausePanel::ignore_application_pause)
        .Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
    // No members of its own are listed: the class adds just an accessor that returns the base's
    // OnVisibleChanged event.
    TypeRegistry::RegisterComponent<SettingsPanel>("SettingsPanel").Base<DialoguePanel>();
    TypeRegistry::RegisterComponent<KeyBindingButton>("KeyBindingButton")
        .Field("action", &KeyBindingButton::action)
        .Field("keyLabel", &KeyBindingButton::keyLabel)
        .Field("waitingTextKey", &KeyBindingButton::waitingTextKey)
        .Method("Listen", &KeyBindingButton::Listen)
        .Method("ResetAll", &KeyBindingButton::ResetAll);
    // ShowQuitDialogue has two overloads, so its address is ambiguous without a cast. The cast
    // selects the one without parameters, which opens or hides the question directly; the KeyCode
    // one serves the key listener and is not registered. The panel field is listed as well,
    // although ShowQuitDialogue fills it at run time.
    TypeRegistry::RegisterComponent<QuitMenu>("QuitMenu")
        .Field("localizationKey", &QuitMenu::localizationKey)
        .Field("defaultMessage", &QuitMenu::defaultMessage)
        .Field("panel", &QuitMenu::panel)
        .Field("closeFirst", &QuitMenu::closeFirst)
        .Field("slideFirst", &QuitMenu::slideFirst)
        .Method("ShowQuitDialogue", static_cast<void (QuitMenu::*)()>(&QuitMenu::ShowQuitDialogue))
        .Method("HideDialogue", &QuitMenu::HideDialogue);
    // The method string "DecreseLevel" is spelled like the C++ member. Correcting one spelling
    // does not correct the other, and data that uses the old string would no longer match.
    TypeRegistry::RegisterComponent<QualitySettingsMenu>("QualitySettingsMenu")
        .Field("levelName", &QualitySettingsMenu::levelName)
        .Field("fillProgress", &QualitySettingsMenu::fillProgress)
        .Field("increaseLevel", &QualitySettingsMenu::increaseLevel)
        .Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel)
        .Field("targetLevel", &QualitySettingsMenu::targetLevel)
        .Method("SetLevel", &QualitySettingsMenu::SetLevel)
        .Method("IncreaseLevel", &QualitySettingsMenu::IncreaseLevel)
        .Method("DecreseLevel", &QualitySettingsMenu::DecreseLevel);
    // Follows its base's entry and lists nothing further.
    TypeRegistry::RegisterComponent<LocalizedQualitySettingsMenu>("LocalizedQualitySettingsMenu")
        .Base<QualitySettingsMenu>();
    // Comes before PauseButton and PauseToggleButton, which both name it as their base.
    TypeRegistry::RegisterComponent<ButtonClickHandler>("ButtonClickHandler")
        .Field("center_pivot", &ButtonClickHandler::center_pivot);
    // The class is abstract, because OnValueChanged is pure virtual, so an object is always of a
    // derived type. The entry describes the pivot flag, which Awake reads, and SetToggle.
    TypeRegistry::RegisterComponent<ToggleButton>("ToggleButton")
        .Field("center_pivot", &ToggleButton::center_pivot)
        .Method("SetToggle", &ToggleButton::SetToggle);
    TypeRegistry::RegisterComponent<PauseButton>("PauseButton")
        .Base<ButtonClickHandler>()
        .Field("pause", &PauseButton::pause);
    TypeRegistry::RegisterComponent<PauseToggleButton>("PauseToggleButton").Base<ButtonClickHandler>();
    // The click base was registered by the caller before this function ran; the entry adds the two
    // address fields.
    TypeRegistry::RegisterComponent<OpenURL>("OpenURL")
        .Base<PointerClickBase>()
        .Field("URL", &OpenURL::URL)
        .Field("overrideForIOS", &OpenURL::overrideForIOS);
    TypeRegistry::RegisterComponent<OpenPolicyURL>("OpenPolicyURL")
        .Base<PointerClickBase>()
        .Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
    // The show and hide members are registered as fields here, unlike DialoguePanel's
    // OnVisibleChanged, which is registered as an event.
    TypeRegistry::RegisterComponent<ExternalLinkComponent>("ExternalLinkComponent")
        .Field("is_static", &ExternalLinkComponent::is_static)
        .Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide)
        .Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow)
        .Method("Show", &ExternalLinkComponent::Show);
    TypeRegistry::RegisterComponent<UpdateAppButton>("UpdateAppButton");
    TypeRegistry::RegisterComponent<NoInternetPlug>("NoInternetPlug")
        .Field("plug", &NoInternetPlug::plug)
        .Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly)
        .Method("Refresh", &NoInternetPlug::Refresh);
    // Registered as a static and not as a component: the entry offers one method and no fields.
    TypeRegistry::RegisterStatic<NetworkReachabilityHandler>("NetworkReachabilityHandler")
        .Method("RunWaitAllowLoading", &NetworkReachabilityHandler::RunWaitAllowLoading);
}

}  // namespace

// The order matters to a reader adding types: put a base above the types derived from it, and an
// alias below the name it stands for.
void RegisterUiServiceTypes() {
    using engine::TypeRegistry;
    // The canvas blocker and the click bases.
    TypeRegistry::RegisterComponent<CanvasBlocker>("CanvasBlocker");
    // Has an entry of its own so that PointerClickHandler, OpenURL and OpenPolicyURL can name it
    // as their base.
    TypeRegistry::RegisterComponent<PointerClickBase>("PointerClickBase");
    TypeRegistry::RegisterComponent<PointerClickHandler>("PointerClickHandler")
        .Base<PointerClickBase>()
        .Event("click", &PointerClickHandler::click);
    // The fade service, on the "FadeScreen" template's root.
    TypeRegistry::RegisterComponent<ServiceFade>("ServiceFade");
    // Views that content places on panels and menus.
    TypeRegistry::RegisterComponent<OrderedSceneObject>("OrderedSceneObject")
        .Field("order", &OrderedSceneObject::order)
        .Field("naturalChange", &OrderedSceneObject::naturalChange)
        .Field("OnShown", &OrderedSceneObject::OnShown)
        .Field("OnHide", &OrderedSceneObject::OnHide)
        .Method("OnVisibilityChanged", &OrderedSceneObject::OnVisibilityChanged);
    // The warning panel, the service message and the dialogue panel.
    TypeRegistry::RegisterComponent<WarningPanel>("WarningPanel")
        .Field("animator", &WarningPanel::animator)
        .Field("panel", &WarningPanel::panel)
        .Field("tigle_text", &WarningPanel::tigle_text)
        .Field("warning_text", &WarningPanel::warning_text)
        .Field("toggle", &WarningPanel::toggle)
        .Field("toggle_text", &WarningPanel::toggle_text)
        .Field("image", &WarningPanel::image)
        .Field("process_indicator", &WarningPanel::process_indicator)
        .Field("accept_button", &WarningPanel::accept_button)
        .Field("cancel_button", &WarningPanel::cancel_button)
        .Method("HideMessage", static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
    // Only the authored text widget is a field. The empty flag and the hide routine are private
    // run-time state and stay out of the registry.
    TypeRegistry::RegisterComponent<ServiceMessage>("ServiceMessage")
        .Field("message", &ServiceMessage::message)
        .Method("HideMessage", &ServiceMessage::HideMessage);
    // The spellings "pannel", "ShowPannel" and "TogglePannel" match the C++ members and are part
    // of the registered names.
    TypeRegistry::RegisterComponent<DialoguePanel>("DialoguePanel")
        .Field("pannel", &DialoguePanel::pannel)
        .Field("blocker", &DialoguePanel::blocker)
        .Field("anim_duration", &DialoguePanel::anim_duration)
        .Field("contains_external_links", &DialoguePanel::contains_external_links)
        .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
        .Field("order_of_view", &DialoguePanel::order_of_view)
        .Event("OnVisibleChanged", &DialoguePanel::OnVisibleChanged)
        .Method("ShowPannel", &DialoguePanel::ShowPannel)
        .Method("TogglePannel", &DialoguePanel::TogglePannel)
        .Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel)
        .Method("OnBlockerClick", &DialoguePanel::OnBlockerClick)
        .Method("ActivateView", &DialoguePanel::ActivateView)
        .Method("DeactivateView", &DialoguePanel::DeactivateView);
    // Called after DialoguePanel and PointerClickBase are registered, since the panel types name
    // them as bases, and before the aliases, three of which point to types registered in it.
    RegisterPanelTypes();
    // Names older stored scenes use for the same components.
    TypeRegistry::Alias("Linker.WarningPanel", "WarningPanel");
    // Each alias puts "Linker." before a name registered above, so both spellings lead to one
    // entry. Types without such a line, ServiceFade among them, have just the plain name here.
    TypeRegistry::Alias("Linker.ServiceMessage", "ServiceMessage");
    TypeRegistry::Alias("Linker.DialoguePanel", "DialoguePanel");
    TypeRegistry::Alias("Linker.CanvasBlocker", "CanvasBlocker");
    TypeRegistry::Alias("Linker.PointerClickHandler", "PointerClickHandler");
    TypeRegistry::Alias("Linker.PausePanel", "PausePanel");
    TypeRegistry::Alias("Linker.QuitMenu", "QuitMenu");
    TypeRegistry::Alias("Linker.SettingsPanel", "SettingsPanel");
}

}  // namespace ZUV
