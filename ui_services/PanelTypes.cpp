/*
 * Describes three panel components to the type registry: their names, the fields that can be set
 * and the methods that can be called by name. Registration comes first, then the aliases that
 * point to the registered names. One lookup at the start guards the whole function, so all of it
 * runs or none.
 */
#include "ui_services/PanelTypes.hpp"

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "ui_services/DialoguePanel.hpp"
#include "ui_services/ServiceMessage.hpp"
#include "ui_services/WarningPanel.hpp"

namespace ZUV {

void RegisterPanelTypes() {
    using engine::TypeRegistry;
    // WarningPanel stands for the entire set; a component registered elsewhere under this name
    // would also keep the other two and the aliases from being registered.
    if (TypeRegistry::Find("WarningPanel")) return;
    // The cast on HideMessage picks the overload without parameters. The strings are the names the
    // registry knows, so the spelling tigle_text is part of the registration and does not follow a
    // renamed member.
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
    TypeRegistry::RegisterComponent<ServiceMessage>("ServiceMessage")
        .Field("message", &ServiceMessage::message)
        .Method("HideMessage", &ServiceMessage::HideMessage);
    // As above, the spelling pannel belongs to the registered names of the field and methods.
    TypeRegistry::RegisterComponent<DialoguePanel>("DialoguePanel")
        .Field("pannel", &DialoguePanel::pannel)
        .Field("blocker", &DialoguePanel::blocker)
        .Field("anim_duration", &DialoguePanel::anim_duration)
        .Field("contains_external_links", &DialoguePanel::contains_external_links)
        .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
        .Field("order_of_view", &DialoguePanel::order_of_view)
        .Method("ShowPannel", &DialoguePanel::ShowPannel)
        .Method("TogglePannel", &DialoguePanel::TogglePannel)
        .Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel)
        .Method("OnBlockerClick", &DialoguePanel::OnBlockerClick)
        .Method("ActivateView", &DialoguePanel::ActivateView)
        .Method("DeactivateView", &DialoguePanel::DeactivateView);
    // Names older stored scenes use for the same components.
    TypeRegistry::Alias("Linker.WarningPanel", "WarningPanel");
    TypeRegistry::Alias("Linker.ServiceMessage", "ServiceMessage");
    TypeRegistry::Alias("Linker.DialoguePanel", "DialoguePanel");
}

}  // namespace ZUV
