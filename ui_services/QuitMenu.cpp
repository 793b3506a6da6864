/*
 * Answers the Escape key with one step at a time. While enabled the menu listens through
 * KeyListener, and a press first tries ClosePanel, which shuts at most one of the screen's own
 * panels. When nothing was shut, the press reaches the quit question, which is opened, or hidden
 * if already up.
 */
#include "ui_services/QuitMenu.hpp"

#include "engine/Application.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "localization/LocalizationManager.hpp"
#include "ui_services/WarningPanel.hpp"

namespace ZUV {
namespace {

// The cast picks the KeyCode overload. OnEnable and OnDisable both build their delegate here, so
// the removal names the same object and method.
engine::Delegate<void(engine::KeyCode)> KeyHandler(QuitMenu* menu) {
    return {menu, static_cast<void (QuitMenu::*)(engine::KeyCode)>(&QuitMenu::ShowQuitDialogue)};
}

}  // namespace

void QuitMenu::OnEnable() { KeyListener::AddKey(engine::KeyCode::Escape, KeyHandler(this)); }

void QuitMenu::OnDisable() { KeyListener::remove_OnKeyPressed(KeyHandler(this)); }

void QuitMenu::ShowQuitDialogue(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape && !ClosePanel()) ShowQuitDialogue();
}

bool QuitMenu::ClosePanel() {
    if (panel) return false;  // the question is on top: the back key answers it
    // Pop-ups go before sliding panels, in list order. With two open, two presses are needed.
    for (const auto& dialogue : closeFirst)
        if (DialoguePanel* open = dialogue.get(); open && open->isVisible()) {
            open->ShowPannel(false);
            return true;
        }
    for (const auto& slider : slideFirst)
        if (SlidingPanel* open = slider.get(); open && open->sliderShown) {
            open->ShowMenu();
            return true;
        }
    return false;
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) {
        // The reference is kept, so presses during the hiding do not open a second question.
        panel->HideMessage();
        return;
    }
    panel = &WarningPanel::Show(Message(), false, true)
                 .OnAccept(&engine::Application::Quit, false)
                 .OnCancel(nullptr, true)
                 .OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
    if (!panel) return;
    panel->HideMessage();
    panel = nullptr;
}

std::string QuitMenu::Message() const { return LocalizationManager::GetString(localizationKey, defaultMessage); }

}  // namespace ZUV
