/*
 * Drives small scene components through the engine and checks what they leave behind: door state,
 * animation and sound, view distance, button colours, the active scene, and an animator that a
 * trigger switches on. Each fixture builds just the objects its component works with, then steps
 * frames so that the component's own callbacks do the work. Settings a component reads at its
 * start, such as device figures or a stored quality level, are therefore put in place before that
 * first step. Results are read from the engine objects and the log.
 */
#include <string>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/Prefs.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SystemInfo.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "gameplay/world/Disable.hpp"
#include "gameplay/world/DoorInteraction.hpp"
#include "gameplay/world/JumpToScene.hpp"
#include "gameplay/world/TVQM_UI_Options.hpp"
#include "gameplay/world/fartrigger.hpp"
#include "tests/audio/AudioTestSounds.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::Color;
using engine::Input;
using engine::SceneObject;
using Gameplay::DoorInteraction;
using Gameplay::DoorState;

// Differs from the green hover tint in each colour channel, so a restored colour cannot be
// mistaken for the tint.
constexpr Color kPaint{0.4f, 0.3f, 0.2f, 1};

class Door : public zuv::test::GameFixture {
protected:
    // Builds a door whose opening clip lasts 1 second and whose closing clip lasts 0.5, so the two
    // waits can be told apart. The closing step lets the component start, after which its
    // defaultColor holds the paint; the renderer must have its colour before that.
    void SetUp() override {
        GameFixture::SetUp();
        SceneObject* object = SceneObject::Create("GarageDoor");
        object->AddComponent<engine::MeshRenderer>()->color = kPaint;
        object->AddComponent<engine::Animator>()->clips = {{"DoorOpen", 1.0f}, {"DoorClose", 0.5f}};
        door = object->AddComponent<DoorInteraction>();
        door->doorSound = zuv::test::StoreTone("Garage Door", 10);
        Step();
    }
    Color Tint() const { return door->gameObject().GetComponent<engine::MeshRenderer>()->color; }
    const std::string& Playing() const { return door->gameObject().GetComponent<engine::Animator>()->currentState(); }
    // Presses and releases on the door between two frames, then runs one frame so that the door
    // can react. That frame also moves the clock, which counts in the timings below.
    void Tap() {
        Input::PointerDown(&door->gameObject());
        Input::PointerUp(&door->gameObject());
        Step();
    }

    DoorInteraction* door = nullptr;
};

TEST_F(Door, ThePointerOverItTintsItGreenAndLeavingRestoresItsColour) {
    EXPECT_EQ(door->state, DoorState::close);
    EXPECT_EQ(door->defaultColor, kPaint);
    Input::PointerMove(&door->gameObject());
    Step();
    EXPECT_EQ(Tint(), (Color{0, 1, 0, 1}));
    Input::PointerMove(nullptr);
    Step();
    EXPECT_EQ(Tint(), kPaint);
    EXPECT_EQ(CountLog("Mouse Enter"), 1);
    EXPECT_EQ(CountLog("Mouse Exit"), 1);
}

TEST_F(Door, ATapOpensItForTheClipsLengthAndTapsMeanwhileAreIgnored) {
    // Nothing has sounded before the tap, so the sound found after it must come from the tap.
    EXPECT_FALSE(zuv::test::TakeSound("Garage Door"));
    Tap();
    EXPECT_EQ(door->state, DoorState::inProcess);
    EXPECT_EQ(Playing(), "DoorOpen");
    EXPECT_TRUE(zuv::test::TakeSound("Garage Door"));
    // Timeline of the 1 second clip: 0.5, one frame for the ignored tap and 0.45 stay just below
    // its end, and the further 0.1 goes past it. A second tap that restarted the clip would leave
    // the door inProcess at the last check.
    Advance(0.5);
    Tap();  // during the movement
    EXPECT_EQ(Playing(), "DoorOpen");
    EXPECT_FALSE(zuv::test::TakeSound("Garage Door"));
    EXPECT_EQ(door->state, DoorState::inProcess);
    Advance(0.45);
    EXPECT_EQ(door->state, DoorState::inProcess) << "the clip lasts a second";
    Advance(0.1);
    EXPECT_EQ(door->state, DoorState::open);
    // The ignored tap is still logged: the press arrives, and the state decides that nothing
    // follows from it.
    EXPECT_EQ(CountLog("Mouse Down"), 2);

    Tap();
    EXPECT_EQ(Playing(), "DoorClose");
    EXPECT_TRUE(zuv::test::TakeSound("Garage Door"));
    // Just over the 0.5 seconds of the closing clip. A wait taken from the opening clip would
    // still be running here.
    Advance(0.55);
    EXPECT_EQ(door->state, DoorState::close);
}

TEST_F(Door, WithoutItsClipsItStillOpensAndCloses) {
    // With no clip there is no length to wait for, so a frame after each tap is enough to reach
    // the end state. A door that waited for a missing clip would stay inProcess.
    door->gameObject().GetComponent<engine::Animator>()->clips.clear();
    Tap();
    Step();
    EXPECT_EQ(door->state, DoorState::open);
    Tap();
    Step();
    EXPECT_EQ(door->state, DoorState::close);
}

TEST(DeviceClass, TheFarClipFollowsProcessorsAndMemory) {
    struct Case {
        int processors, memoryMb;
        float farClip;  // 0: the view stays
    };
    // The pairs sit on the limits. With two processors 1199 MB gives 100 and 1200 gives 600; with
    // four, 2499 gives 600 and 2500 leaves the view. Five processors leave it even with 1024 MB,
    // so more than four outweighs little memory.
    const Case cases[] = {{2, 1024, 100}, {2, 1199, 100}, {2, 1200, 600}, {1, 512, 100}, {4, 2048, 600},
                          {4, 2499, 600}, {3, 1500, 600}, {4, 2500, 0},   {5, 1024, 0},  {8, 8192, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Gameplay::Disable::FarClipFor(c.processors, c.memoryMb), c.farClip)
            << c.processors << " processors, " << c.memoryMb << " MB";
}

class DeviceClassScene : public zuv::test::GameFixture {
protected:
    // Sets the device figures before the Disable component exists, so that it cannot run against
    // the defaults, and creates the camera and the steam object before it as well. The last step
    // runs its first frame.
    void Play(int processors, int memoryMb) {
        engine::DeviceInfo device;
        device.processorCount = processors;
        device.systemMemorySize = memoryMb;
        engine::SystemInfo::Configure(device);
        camera = SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        // Neither 100 nor 600, so finding 1000 afterwards proves that the view was left alone.
        camera->farClipPlane = 1000;
        steam = SceneObject::Create("VolumeSteam");
        SceneObject::Create("Switch")->AddComponent<Gameplay::Disable>();
        Step();
    }
    engine::Camera* camera = nullptr;
    SceneObject* steam = nullptr;
};

TEST_F(DeviceClassScene, AWeakPhoneSeesLessAndLosesTheSteam) {
    Play(2, 1024);
    EXPECT_EQ(camera->farClipPlane, 100);
    EXPECT_FALSE(steam->activeSelf());
}

TEST_F(DeviceClassScene, AStrongPhoneKeepsTheViewAndTheSteam) {
    Play(8, 4096);
    EXPECT_EQ(camera->farClipPlane, 1000);
    EXPECT_TRUE(steam->activeSelf());
}

class QualityIndicator : public zuv::test::GameFixture {
protected:
    static constexpr Color kNormal{1, 1, 1, 1}, kDisabled{0.2f, 0.2f, 0.2f, 0.5f};

    // Creates the four buttons from low to ultra. Button() appends to the list that Shown() reads,
    // so this order is what gives the letters their meaning. The step runs the component's first
    // frame, in which it picks and shows a level.
    void Make() {
        auto* options = SceneObject::Create("Quality")->AddComponent<Gameplay::TVQM_UI_Options>();
        options->lowQualityButton = Button("Low");
        options->medQualityButton = Button("Medium");
        options->highQualityButton = Button("High");
        options->ultraQualityButton = Button("Ultra");
        indicator = options;
        Step();
    }
    // Gives the button an Image as its target graphic and its two colours. Shown() looks at the
    // colour of that image, not at the state of the button.
    engine::Button* Button(const char* name) {
        SceneObject* object = SceneObject::CreateUI(name);
        auto* button = object->AddComponent<engine::Button>();
        button->targetGraphic = object->AddComponent<engine::Image>();
        button->colors = {kNormal, kDisabled};
        buttons.push_back(button);
        return button;
    }
    // "n" for a button in its normal colour, "d" for its disabled colour, low to ultra.
    std::string Shown() const {
        std::string shown;
        // Any colour other than the exact normal one counts as "d".
        for (const engine::Button* b : buttons) shown += b->targetGraphic->color == kNormal ? "n" : "d";
        return shown;
    }

    Gameplay::TVQM_UI_Options* indicator = nullptr;
    std::vector<engine::Button*> buttons;
};

TEST_F(QualityIndicator, TheFirstFrameSetsTheThirdLevelWhenThePlayerStoredNone) {
    // Starts from level 0, so the level 2 found afterwards was set by the component and is no
    // leftover.
    engine::QualitySettings::SetQualityLevel(0, false);
    Make();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(engine::QualitySettings::expensiveChangesPending());
    // Level 2 shows the buttons 0 to 2 in their normal colour and leaves ultra disabled.
    EXPECT_EQ(Shown(), "nnnd");
}

TEST_F(QualityIndicator, TheStoredLevelWinsOverTheDefault) {
    engine::Prefs::SetInt("QualitySettingsLevel", 1);
    Make();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(Shown(), "nndd");
}

TEST_F(QualityIndicator, CheckingShowsLevelsZeroToThreeAndLeavesHigherOnesAlone) {
    Make();
    struct Case {
        int level;
        const char* shown;
    };
    // The order carries meaning. Level 4 comes after 3 and still shows "nnnn", level 5 comes after
    // 2 and still shows "nnnd": above 3 the buttons keep what the last check showed, whatever it
    // was.
    const Case cases[] = {{0, "nddd"}, {1, "nndd"}, {3, "nnnn"}, {4, "nnnn"}, {2, "nnnd"}, {5, "nnnd"}};
    for (const Case& c : cases) {
        engine::QualitySettings::SetQualityLevel(c.level, false);
        indicator->CheckQualityButtons();
        EXPECT_EQ(Shown(), c.shown) << "level " << c.level;
        // Setting a level with false leaves its expensive changes pending. The check carries them
        // out for levels 0 to 3 and leaves 4 and 5 as they are.
        EXPECT_EQ(engine::QualitySettings::expensiveChangesPending(), c.level > 3) << "level " << c.level;
    }
}

class SceneJump : public zuv::test::GameFixture {};

TEST_F(SceneJump, ANameOutsideTheListIsLoggedAndNothingLoads) {
    Boot();
    // sceneName keeps its default, which the log line below shows to be "Scene_Day".
    SceneObject::Create("Jump")->AddComponent<Gameplay::JumpToScene>();
    // More frames than the successful load in the next test needs, so a load that wrongly started
    // would have shown by now.
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "InitScene");
    EXPECT_EQ(CountLog("JumpToScene: \"Scene_Day\" is not a scene of the list"), 1);
}

TEST_F(SceneJump, AListedSceneLoadsOnTheFirstFrame) {
    Boot();
    SceneObject::Create("Jump")->AddComponent<Gameplay::JumpToScene>()->sceneName = "First";
    Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First");
}

class FarTrigger : public zuv::test::GameFixture {
protected:
    // Sets up a trigger zone and a separate animator that starts switched off; its being enabled
    // is the signal the tests read.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Time::set_fixedDeltaTime(0.01f);  // a physics step every frame
        SceneObject* zone = SceneObject::Create("Zone");
        zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
        animator = SceneObject::Create("Bridge")->AddComponent<engine::Animator>();
        animator->set_enabled(false);
        zone->AddComponent<Gameplay::fartrigger>()->ann = animator;
    }
    // Puts a car well above the zone, lets one frame pass and then moves it inside, so that the
    // contact begins while physics is running. Gravity is off so that the car stays where it is
    // put. The tag is set before the move because it decides the outcome.
    void Arrive(const char* tag) {
        SceneObject* car = SceneObject::Create("Car");
        car->set_tag(tag);
        car->transform().set_position({0, 20, 0});
        car->AddComponent<engine::Rigidbody>()->useGravity = false;
        car->AddComponent<engine::BoxCollider>();
        Step();
        car->transform().set_position({0, 0, 0});
        Step(2);
    }
    engine::Animator* animator = nullptr;
};

TEST_F(FarTrigger, ThePlayerArrivingStartsTheAnimation) {
    Arrive("Player");
    EXPECT_TRUE(animator->enabled());
}

TEST_F(FarTrigger, AnotherCarLeavesItStill) {
    // The same approach as the player's with another tag, so the tag alone makes the difference.
    Arrive("Untagged");
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
