#pragma once

#include "foundation/events/SafeEvent.hpp"
#include "ui_services/DialoguePanel.hpp"

namespace ZUV {

/// A settings pop-up: a dialogue panel under the name older scenes use.
/// Deprecated. Use DialoguePanel instead.
class SettingsPanel : public DialoguePanel {
public:
    /// Raised whenever the panel is switched on (true) or off: OnVisibleChanged.
    SafeEvent<void(bool)>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace ZUV
