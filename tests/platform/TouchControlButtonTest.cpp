/*
 * Drives on-screen driving buttons through the engine's own input path. The fixture builds a pad
 * of four buttons from a JSON template; the tests press and lift numbered pointers through Input,
 * run a frame with Step, and read the outcome from PlayerInput::touched. The last test changes the
 * shared TouchControlsLook settings instead and checks the scale and opacity that the buttons take
 * from them. In each test a frame runs between a change and the check of its effect.
 */
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Input.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/TouchControlButton.hpp"
#include "platform/vehicle/TouchControlsLook.hpp"
#include "tests/support/PlatformFixture.hpp"

namespace {

using engine::Input;
using engine::SceneObject;
using namespace platform::vehicle;

// The driving screen's four buttons as content writes them.
class TouchControls : public zuv::test::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        pad = std::make_unique<engine::ObjectTemplate>("Pad", "test",
                                                       nlohmann::json::parse(R"({"name": "Pad", "children": [
            {"name": "Gas", "components": [{"type": "TouchControlButton", "fields": {"control": "Gas"}}]},
            {"name": "Brake", "components": [{"type": "TouchControlButton", "fields": {"control": "Brake"}}]},
            {"name": "Left", "components": [{"type": "TouchControlButton", "fields": {"control": "Left"}}]},
            {"name": "Right", "components": [{"type": "TouchControlButton", "fields": {"control": "Right"}}]}]})"));
        root = pad->Instantiate();
        Step();
    }
    // Searches under the current root on every call, so it follows a test that replaces root. The
    // name must be one of the template's children, as the result is dereferenced at once.
    SceneObject* Button(const char* name) const { return &root->transform().Find(name)->gameObject(); }

    // Kept after SetUp so that a test can make further pads from it.
    std::unique_ptr<engine::ObjectTemplate> pad;
    SceneObject* root = nullptr;
};

TEST_F(TouchControls, EachButtonHoldsItsControlWhileAPointerIsDownOnIt) {
    const std::pair<const char*, TouchControl> buttons[] = {{"Gas", TouchControl::Gas},
                                                            {"Brake", TouchControl::Brake},
                                                            {"Left", TouchControl::Left},
                                                            {"Right", TouchControl::Right}};
    for (const auto& [name, control] : buttons) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Input::PointerDown(Button(name), {}, 0));
        Step();
        EXPECT_TRUE(PlayerInput::touched(control));
        // No object is given, so the pointer number alone ties this lift to the press above.
        Input::PointerUp(nullptr, {}, 0);  // lifted anywhere
        Step();
        EXPECT_FALSE(PlayerInput::touched(control));
    }
}

TEST_F(TouchControls, TwoFingersOnOneButtonHoldItUntilBothLift) {
    Input::PointerDown(Button("Gas"), {}, 0);
    Input::PointerDown(Button("Gas"), {}, 1);
    // A third pointer on another button shows that lifting the first two leaves its hold alone.
    Input::PointerDown(Button("Left"), {}, 2);
    Step();
    Input::PointerUp(nullptr, {}, 0);
    Step();
    EXPECT_TRUE(PlayerInput::touched(TouchControl::Gas));
    EXPECT_TRUE(PlayerInput::touched(TouchControl::Left));
    Input::PointerUp(nullptr, {}, 1);
    Step();
    EXPECT_FALSE(PlayerInput::touched(TouchControl::Gas));
    EXPECT_TRUE(PlayerInput::touched(TouchControl::Left));
}

TEST_F(TouchControls, AButtonSwitchedOffOrDestroyedWhileHeldLetsGo) {
    struct Case {
        const char* what;
        void (*off)(SceneObject& button);
    };
    const Case cases[] = {
        {"component disabled", [](SceneObject& b) { b.GetComponent<TouchControlButton>()->set_enabled(false); }},
        {"object deactivated", [](SceneObject& b) { b.SetActive(false); }},
        {"screen deactivated", [](SceneObject& b) { b.parent()->SetActive(false); }},
        {"destroyed", [](SceneObject& b) { SceneObject::Destroy(&b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its button, so the next one starts from a new pad, and Button then
        // looks there.
        root = pad->Instantiate();
        Step();
        Input::PointerDown(Button("Brake"), {}, 0);
        Step();
        ASSERT_TRUE(PlayerInput::touched(TouchControl::Brake));
        c.off(*Button("Brake"));
        Step();
        EXPECT_FALSE(PlayerInput::touched(TouchControl::Brake));
        // The finger lifts only after its button has let go. This must not bring the hold back,
        // and it frees pointer 0 for the next case.
        Input::PointerUp(nullptr, {}, 0);
        Step();
        EXPECT_FALSE(PlayerInput::touched(TouchControl::Brake));
    }
}

}  // namespace

namespace {

TEST_F(TouchControls, EveryButtonTakesTheStoredSizeAndOpacityOverItsOwnScale) {
    SceneObject* gas = Button("Gas");
    gas->transform().set_localScale({0.8f, 0.8f, 1});  // as an auto-scaler sets it for the screen
    // The stored size multiplies the button's own scale: 0.8 * 1.5 = 1.2 for Gas, and 1 * 1.5 =
    // 1.5 for Left, whose scale was not touched.
    TouchControlsLook::Set(TouchControlsSetting::Size, 1.5f);
    TouchControlsLook::Set(TouchControlsSetting::Opacity, 0.4f);
    Step();
    EXPECT_FLOAT_EQ(gas->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(Button("Left")->transform().localScale().x, 1.5f);
    // The template lists no OpacityGroup, so the component must have been added at run time.
    ASSERT_NE(gas->GetComponent<engine::OpacityGroup>(), nullptr);
    EXPECT_FLOAT_EQ(gas->GetComponent<engine::OpacityGroup>()->alpha, 0.4f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("zuvtouch_size"), 1.5f);

    // The expected 1.2 is again 0.8 * 1.5, so 9 is cut to 1.5. If the size were applied to the
    // already scaled value, the extra frames would push it past 1.2.
    TouchControlsLook::Set(TouchControlsSetting::Size, 9);  // kept in its range
    Step(2);
    EXPECT_FLOAT_EQ(gas->transform().localScale().x, 1.2f) << "not compounded frame after frame";
    // A scale written from outside replaces the remembered one: 1 * 0.5 = 0.5, where the old 0.8
    // would have given 0.4.
    gas->transform().set_localScale({1, 1, 1});  // the screen turned: a new own scale
    TouchControlsLook::Set(TouchControlsSetting::Size, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(gas->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(gas->transform().localScale().z, 0.5f);
}

}  // namespace
