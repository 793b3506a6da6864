#include "engine/Gamepad.hpp"
#include "engine/MenuFocus.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "tests/render/WindowedGame.hpp"

#include <glm/geometric.hpp>

namespace {

using engine::Gamepad;
using engine::GamepadButton;

class MenuFocusWindow : public zuv::test::WindowedGame {
protected:
    void Tap(GamepadButton button) {
        Gamepad::SetButton(kPad, button, true);
        Gamepad::SetButton(kPad, button, false);
        Frames(2);
    }
    static constexpr int kPad = 3;
};

// The shipped menu with a pad: the focused button is tinted where the player sees it.
TEST_F(MenuFocusWindow, TheFocusedMenuButtonIsMarkedOnScreen) {
    ASSERT_TRUE(SceneUp("MainMenu"));
    Gamepad::Connected(kPad);
    Tap(GamepadButton::DpadDown);
    engine::SceneObject* focused = engine::MenuFocus::focused();
    ASSERT_NE(focused, nullptr);
    const auto area = zuv::test::PictureArea(focused->rect()->GetWorldCorners(), engine::Screen::height(), 4);
    const glm::vec3 marked = Shot("marked.png").Mean(area[0], area[1], area[2], area[3]);
    Tap(GamepadButton::DpadDown);
    ASSERT_NE(engine::MenuFocus::focused(), focused) << "the focus moved down";
    const glm::vec3 plain = Shot("plain.png").Mean(area[0], area[1], area[2], area[3]);
    // The yellow tint lifts red over blue and stands well apart from the button's own colour.
    EXPECT_GT(marked.r - marked.b, plain.r - plain.b + 40) << "marked " << marked.r << "," << marked.g << "," << marked.b;
    EXPECT_GT(glm::distance(marked, plain), 60.0f);
}

}  // namespace
