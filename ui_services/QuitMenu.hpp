#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Object.hpp"
#include "localization/SlidingPanel.hpp"
#include "ui_services/DialoguePanel.hpp"
#include "ui_services/UiServicesFwd.hpp"

namespace ZUV {

/// The back key asks whether to quit: a warning panel whose accept quits the application and
/// whose cancel, or a tap outside the box, closes it; the back key again closes it too. With one
/// of the screen's own panels open, the back key closes that panel instead.
class QuitMenu : public engine::Component {
public:
    /// The text key of the question.
    std::string localizationKey = "quit_dialogue";
    /// The question when the key has no text.
    std::string defaultMessage = "Do you want to quit ?";
    /// The open dialogue, or none. A hidden one destroys itself half a second later; until
    /// then the back key does nothing.
    engine::Ref<WarningPanel> panel;
    /// Pop-ups the back key closes, when one is shown, before it asks.
    std::vector<engine::Ref<DialoguePanel>> closeFirst;
    /// Sliding panels the back key slides away, when one is out, before it asks.
    std::vector<engine::Ref<SlidingPanel>> slideFirst;

    void OnEnable() override;
    void OnDisable() override;

    /// The escape key: closes an open panel of `closeFirst` or `slideFirst`, else ShowQuitDialogue().
    void ShowQuitDialogue(engine::KeyCode key);
    /// Hides an open dialogue; else opens one.
    void ShowQuitDialogue();
    /// Hides an open dialogue and forgets it.
    void HideDialogue();

private:
    /// Closes the first open panel of `closeFirst` or `slideFirst`; whether there was one.
    bool ClosePanel();
    /// The question in the current language: the text of `localizationKey`, else `defaultMessage`.
    std::string Message() const;
};

}  // namespace ZUV
