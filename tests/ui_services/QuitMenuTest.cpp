/*
 * Drives the quit menu with the back key, with clicks and by direct calls, and follows the
 * question it opens through the menu's `panel` reference. A question closes in two stages: it
 * stops counting as shown at once, then goes away after a short hide, during which the back key
 * does nothing. Tests that want a second question therefore let 0.55 seconds pass first. Accepting
 * requests the quit and leaves the question open, while the other ways out just close it.
 */
#include "engine/Application.hpp"
#include "engine/Button.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/QuitMenu.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

using ZUV::QuitMenu;
using ZUV::WarningPanel;

// The scene "QuitMenu": a quit menu alone, with the test content's warning panel template.
class QuitMenuTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        engine::SceneManager::LoadScene("QuitMenu");
        Step();
        menu = engine::SceneObject::Find("Quit")->GetComponent<QuitMenu>();
    }

    void Back() {
        PressKey(engine::KeyCode::Escape);
        Step();
    }
    void Press(engine::Button* button) {
        ASSERT_TRUE(button && Click(&button->gameObject()));
        Step();
    }
    static bool Hiding(const WarningPanel* panel) { return panel && !WarningPanel::IsShown(); }

    QuitMenu* menu = nullptr;
};

TEST_F(QuitMenuTest, TheBackKeyAsksAndASecondPressClosesTheQuestion) {
    Back();
    WarningPanel* panel = menu->panel.get();
    ASSERT_NE(panel, nullptr);
    // The Ref becomes empty when its panel is destroyed; the plain pointer cannot tell that.
    const engine::Ref<WarningPanel> first = panel;
    EXPECT_EQ(panel->warning_text->text, "Do you want to quit ?");
    EXPECT_TRUE(panel->accept_button->gameObject().activeSelf());
    EXPECT_TRUE(panel->cancel_button->gameObject().activeSelf());

    Back();
    EXPECT_TRUE(Hiding(panel));
    Back();  // while it hides, the back key does nothing
    EXPECT_EQ(menu->panel.get(), panel);
    Advance(0.55);
    EXPECT_FALSE(menu->panel);
    Back();
    ASSERT_TRUE(menu->panel);
    EXPECT_FALSE(first) << "a new panel, not the one that hid (its memory may be reused)";
    EXPECT_TRUE(WarningPanel::IsShown());
}

// The question is the current table's text of its key; without one it is the default text.
TEST_F(QuitMenuTest, TheQuestionIsTheTablesTextOfItsKey) {
    ZUV::LocalizationManager::set_localization_text(ZUV::LocalizationText::TryParse(
        R"({"data": [{"key": "quit_dialogue", "text": "Spiel beenden?"}]})", ZUV::TextFormat::JsonSingleRoot));
    Back();
    EXPECT_EQ(menu->panel->warning_text->text, "Spiel beenden?");
    menu->HideDialogue();
    Advance(0.55);
    // The table has no such key, so the default question returns, without a log entry about it.
    menu->localizationKey = "quit_question";
    Back();
    EXPECT_EQ(menu->panel->warning_text->text, "Do you want to quit ?");
    EXPECT_EQ(CountLog("does not exist"), 0);
}

TEST_F(QuitMenuTest, AcceptingQuitsAndLeavesTheQuestionOpen) {
    Back();
    Press(menu->panel->accept_button.get());
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(QuitMenuTest, CancelAndATapOutsideTheBoxCloseTheQuestion) {
    Back();
    Press(menu->panel->cancel_button.get());
    EXPECT_TRUE(Hiding(menu->panel.get()));
    Advance(0.55);

    Back();
    // The panel's own object takes the clicks that fall outside the box and treats them as a
    // cancel.
    ASSERT_TRUE(Click(&menu->panel->gameObject()));
    Step();
    EXPECT_TRUE(Hiding(menu->panel.get()));
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(QuitMenuTest, HidingTheDialogueForgetsItAndASwitchedOffMenuDoesNotHearTheBackKey) {
    menu->ShowQuitDialogue();
    // Taken before the call, because HideDialogue empties `menu->panel` at once; a question closed
    // by the back key stays there until it has hidden.
    WarningPanel* panel = menu->panel.get();
    menu->HideDialogue();
    EXPECT_FALSE(menu->panel);
    EXPECT_TRUE(Hiding(panel));
    menu->HideDialogue();  // nothing open: nothing to do

    menu->set_enabled(false);
    // Lets the old panel go first. Otherwise the hide, and not the switched-off menu, could
    // explain why the back key does nothing.
    Advance(0.55);
    Back();
    EXPECT_FALSE(menu->panel);
    EXPECT_FALSE(WarningPanel::IsShown());
}

}  // namespace
