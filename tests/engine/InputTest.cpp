/*
 * Checks how keys and clicks reported between frames turn into what a frame sees. A report takes
 * effect with the next Step, so the tests report, step and then read. Click answers at once
 * whether a handler was found, but the handler itself runs in the next frame. Key state is read
 * directly and also through DrivingKeys, which turns held keys into steering, throttle and brake.
 */
#include <vector>

#include "engine/DrivingKeys.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::SceneObject;

struct Clickable : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

class InputTest : public zuv::test::EngineFixture {};

TEST_F(InputTest, KeyGoesDownInTheNextFrameOnly) {
    // PressKey stands for a whole tap: after the second Step the key is no longer held, though no
    // release was reported.
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, KeyboardKeyStaysHeldUntilReleased) {
    Input::KeyPressed(KeyCode::UpArrow);
    Input::KeyPressed(KeyCode::UpArrow);  // a second report of a held key changes nothing
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    Step(3);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    Input::KeyReleased(KeyCode::UpArrow);
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));  // until the next frame
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));

    Input::KeyPressed(KeyCode::Space);  // tapped between two frames: down and held for one
    Input::KeyReleased(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, HeldKeysDriveAsPedalsAndWheel) {
    struct Case {
        std::vector<KeyCode> held;
        float steering, throttle;
        bool brake;
    };
    const Case cases[] = {
        {{}, 0, 0, false},
        {{KeyCode::UpArrow}, 0, 1, false},
        {{KeyCode::W, KeyCode::A}, -1, 1, false},
        {{KeyCode::S, KeyCode::RightArrow}, 1, -1, false},
        {{KeyCode::LeftArrow, KeyCode::D}, 0, 0, false},  // both ways at once cancel out
        {{KeyCode::Space}, 0, 0, true},
    };
    // The release at the end of a turn and the presses of the next one land in the same Step.
    // After W and A, for example, S and RightArrow must give 1 and -1 with nothing left over from
    // before.
    for (const Case& c : cases) {
        for (KeyCode key : c.held) Input::KeyPressed(key);
        Step();
        const auto keys = engine::DrivingKeys::Read();
        EXPECT_EQ(keys.steering, c.steering);
        EXPECT_EQ(keys.throttle, c.throttle);
        EXPECT_EQ(keys.brake, c.brake);
        for (KeyCode key : c.held) Input::KeyReleased(key);
    }
}

TEST_F(InputTest, ClickReachesTheFirstActiveHandlerUpTheParents) {
    auto* button = SceneObject::Create("Button");
    auto* outer = button->AddComponent<Clickable>();
    auto* label = SceneObject::Create("Label", &button->transform());
    auto* bare = SceneObject::Create("Bare");
    // Neither Bare nor a parent of it has a handler, and clicking no object at all is answered
    // with false as well.
    EXPECT_FALSE(Click(bare));
    EXPECT_FALSE(Click(nullptr));
    ASSERT_TRUE(Click(label));
    EXPECT_EQ(outer->clicks, 0) << "delivered in the next frame";
    Step();
    EXPECT_EQ(outer->clicks, 1);
    // The label now has a handler of its own, but while that is disabled the search goes on up to
    // the button's.
    auto* inner = label->AddComponent<Clickable>();
    inner->set_enabled(false);
    Click(label);
    Step();
    EXPECT_EQ(outer->clicks, 2) << "a disabled handler is skipped";
    inner->set_enabled(true);
    Click(label);
    Step();
    EXPECT_EQ(inner->clicks, 1);
    EXPECT_EQ(outer->clicks, 2);
    // The label's own handler is still enabled, but its object goes inactive together with the
    // parent, so no handler on the way up can take the click.
    button->SetActive(false);
    EXPECT_FALSE(Click(label));
}

TEST_F(InputTest, EveryActiveHandlerOnTheClickedObjectHearsIt) {
    struct Switcher : Clickable {
        engine::Component* victim = nullptr;
        // Counts first and then switches off the victim, while the same click is still being
        // handed round.
        void OnPointerClick(const engine::PointerEventData& event) override {
            Clickable::OnPointerClick(event);
            if (victim) victim->set_enabled(false);
        }
    };
    auto* button = SceneObject::Create("Button");
    auto* parent = SceneObject::Create("Parent");
    button->transform().SetParent(&parent->transform());
    auto* above = parent->AddComponent<Clickable>();
    auto* first = button->AddComponent<Switcher>();
    auto* second = button->AddComponent<Clickable>();
    Click(button);
    Step();
    EXPECT_EQ(first->clicks, 1);
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(above->clicks, 0) << "only the first object with handlers";
    // Second is still enabled when the click is reported and is switched off only during delivery.
    // Whether a handler is enabled therefore has to be looked at just before it is called, not
    // once for the whole click.
    first->victim = second;
    Click(button);
    Step();
    EXPECT_EQ(first->clicks, 2);
    EXPECT_EQ(second->clicks, 1) << "switched off by the handler before it";
}

}  // namespace
