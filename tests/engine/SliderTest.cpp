/*
 * Checks that a slider follows a finger, keeps its value within its range and shows that value
 * through a fill image and a handle. Presses and releases go through the raycaster, which finds
 * the object under the point, while moves are sent with no target, so only a slider already
 * holding the finger can react. Each helper ends with a Step, so a test can read the result at
 * once.
 */
#include <vector>

#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Slider.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;

// Down, Move and Up must pass the same id, or the moves would belong to another finger than the
// press.
constexpr int kFinger = 3;

// A 540×960 screen with a 400×40 slider in its centre: x 70..470, y 460..500.
class SliderTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        SceneObject* canvas = SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        SceneObject* object = SceneObject::CreateUI("Volume", &canvas->transform());
        object->rect()->sizeDelta = {400, 40};
        object->AddComponent<engine::Image>();
        slider = object->AddComponent<engine::Slider>();
        SceneObject* fill = SceneObject::CreateUI("Fill", &object->transform());
        slider->fillImage = fill->AddComponent<engine::Image>();
        slider->fillImage->type = engine::Image::Type::Filled;
        slider->fillImage->fillMethod = engine::FillMethod::Horizontal;
        slider->handleRect = SceneObject::CreateUI("Handle", &object->transform())->rect();
        slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
        Step();
    }
    // y 480 is the slider's middle, so x alone decides whether the press hits it.
    void Down(float x) {
        engine::UiRaycaster::PointerDown({x, 480}, kFinger);
        Step();
    }
    void Move(float x) {
        engine::Input::PointerMove(nullptr, {x, 480}, kFinger);
        Step();
    }
    void Up(float x) {
        engine::UiRaycaster::PointerUp({x, 480}, kFinger);
        Step();
    }
    // The share is the value's place within the range, from 0 to 1, not the value itself. Both
    // handle anchors are equal because the handle marks a point and does not span a length.
    void ExpectShown(float share) const {
        EXPECT_FLOAT_EQ(slider->fillImage->fillAmount(), share);
        EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, share);
        EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, share);
    }

    engine::Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, AFingerDownSetsTheValueUnderItAndDraggingMovesItUntilLifted) {
    ExpectShown(0);
    // (170 − 70) / 400 = 0.25.
    Down(170);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ExpectShown(0.25f);
    Move(370);  // off the slider vertically would not matter: the held finger drags
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ExpectShown(0.75f);
    Move(900);  // past the right end: the top of the range
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // Lifting at the middle does not set the value to 0.5; it stays where the last move left it.
    Up(270);
    Move(70);  // lifted: no longer dragged
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, TheValueKeepsToItsRangeAndOnlyAChangeIsTold) {
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->set_value(15);
    ExpectShown(0.5f);
    slider->set_value(15);
    // Held to the minimum and told as 10. The repeated 15 before it and the silent 99 after it
    // leave no entry in heard.
    slider->set_value(-3);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValueWithoutNotify(99);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    ExpectShown(1);
    EXPECT_EQ(heard, (std::vector<float>{15, 10}));
    // (120 − 70) / 400 = 0.125 of a range of 10, added to the minimum of 10, gives 11.25.
    Down(120);  // an eighth of the way
    EXPECT_FLOAT_EQ(slider->value(), 11.25f);
}

TEST_F(SliderTest, ASliderThatTakesNoInputIsNotDragged) {
    slider->interactable = false;
    // This press would set 0.75 on a slider that takes input, so a value of 0 shows that both
    // press and drag were ignored.
    Down(370);
    Move(470);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
