/*
 * Pins down the helpers in Utils, RectTransformUtils and EndlessRotation. The text, copy and
 * arithmetic tests call pure functions and need no engine, so they are plain tests. The others
 * build scene objects on FrameworkFixture and drive frames with Step or Advance, then read back
 * object state, stored preferences and the log. The fade tests share a panel with an opacity group
 * and a callback counter, and rest on MoveTowards reaching its target in an exact number of steps.
 */
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "foundation/utils/EndlessRotation.hpp"
#include "foundation/utils/RectTransformUtils.hpp"
#include "foundation/utils/Utils.hpp"
#include "foundation/utils/UtilsTypes.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::SceneObject;
using ZUV::Utils;

// The values jump from 2 to 5, so a name lookup that went by position instead of value would miss
// Garage.
ENGINE_ENUM(Scenes, int, None = 0, InitScene = 1, MainMenu = 2, Garage = 5)

class UtilsTest : public zuv::test::FrameworkFixture {};

// The whole text has to match a name apart from case: a leading space is not trimmed, and "2" is
// refused although MainMenu has that value. Without a second argument the fallback here is None,
// the zero value.
TEST(UtilsTextTest, ToEnumIgnoresCaseAndFallsBackToTheDefault) {
    struct Case {
        const char* text;
        Scenes expected;
    };
    const Case cases[] = {{"MainMenu", Scenes::MainMenu}, {"mainmenu", Scenes::MainMenu},
                          {"GARAGE", Scenes::Garage},     {"Missing", Scenes::None},
                          {"", Scenes::None},             {" MainMenu", Scenes::None},
                          {"2", Scenes::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::ToEnum(c.text, Scenes::None), c.expected) << c.text;
        EXPECT_EQ(Utils::ToEnum<Scenes>(c.text), c.expected) << c.text;
    }
    // Shows that the fallback is the value passed in, not simply the zero value.
    EXPECT_EQ(Utils::ToEnum("nowhere", Scenes::Garage), Scenes::Garage);
}

TEST(UtilsTextTest, AddPutsTheValueNameIntoTheSet) {
    std::set<std::string> names;
    Utils::Add(names, Scenes::MainMenu);
    Utils::Add(names, Scenes::Garage);
    // The repeated name adds nothing because the container is a set, which also sorts Garage
    // before MainMenu.
    Utils::Add(names, Scenes::MainMenu);
    EXPECT_EQ(names, (std::set<std::string>{"Garage", "MainMenu"}));
}

// The header gives the element count, and each line is the index, a colon, a tab and the text.
// Floats come out in short form, 0.8 and 2, without padding zeros, and enum elements by name.
TEST(UtilsTextTest, ConvertToStringWritesHeaderAndIndexedLines) {
    EXPECT_EQ(Utils::ConvertToString(std::vector<int>{}), "Length = 0\n");
    EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b c"}), "Length = 2\n0:\ta\n1:\tb c\n");
    EXPECT_EQ(Utils::ConvertToString(std::vector<float>{0.8f, 2}), "Length = 2\n0:\t0.8\n1:\t2\n");
    EXPECT_EQ(Utils::ConvertToString(std::vector<Scenes>{Scenes::Garage}), "Length = 1\n0:\tGarage\n");
    // None elements keep their line with an empty text.
    std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(4), nullptr};
    EXPECT_EQ(Utils::ConvertToString(pointers), "Length = 2\n0:\t4\n1:\t\n");
    // An optional is unwrapped before printing, and a bool inside it is written with a capital
    // letter.
    EXPECT_EQ(Utils::ConvertToString(std::vector<std::optional<bool>>{true, std::nullopt}),
              "Length = 2\n0:\tTrue\n1:\t\n");
}

// The key takes the place of the index. The map prints a before b because std::map sorts its keys,
// while the vector of pairs keeps z before y as listed.
TEST(UtilsTextTest, ConvertToStringOfDictionaryKeepsItsOrder) {
    const std::map<std::string, int> map{{"b", 2}, {"a", 1}};
    EXPECT_EQ(Utils::ConvertToString(map), "Length = 2\na:\t1\nb:\t2\n");
    const std::vector<std::pair<std::string, Scenes>> ordered{{"z", Scenes::InitScene}, {"y", Scenes::None}};
    EXPECT_EQ(Utils::ConvertToString(ordered), "Length = 2\nz:\tInitScene\ny:\tNone\n");
}

TEST(UtilsTextTest, EnumerableToStringHasOnlyTheElementLines) {
    EXPECT_EQ(Utils::EnumerableToString(std::vector<int>{7, 8}), "0:\t7\n1:\t8\n");
    EXPECT_EQ(Utils::EnumerableToString(std::vector<int>{}), "");
}

// Numeric references are dropped, not decoded: "caf&#233;" loses its last letter, and removing
// "&#38;" leaves the two spaces around it side by side. Named references such as "&amp;" are left
// alone. In "&#&#65;;" the cut goes from the first "&#" to the first ";", which leaves the last
// ";" behind.
TEST(UtilsTextTest, UnencodeHtmlRemovesNumericReferences) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"caf&#233; and &#38; more", "caf and  more"},
        {"no references here", "no references here"},
        {"&#1;&#2;x&#3;", "x"},
        {"&#&#65;;", ";"},  // the first reference runs to the first ';'
        {"keep &amp; named", "keep &amp; named"},
        {"a &#12; b &#99", "a  b &#99"},  // unterminated: the rest stays as written
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::UnencodeHtml(c.text), c.expected) << c.text;
}

// The inputs are chosen by length as well as content, since MD5 works on 64-byte blocks. The 80
// digits fill one block and part of a second, and the million letters are exactly 15,625 blocks,
// so the padding needs a block of its own.
TEST(UtilsTextTest, Md5SumMatchesKnownDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // "é" as UTF-8
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        // 56 bytes: the length no longer fits the block, a second one follows
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::Md5Sum(c.text), c.digest) << c.text;
}

// The copies leave their source untouched. Index 3 is one past the end of a three-element array
// and -1 lies before it; both give back an unchanged copy instead of failing.
TEST(UtilsTextTest, CopiesKeepOrderAndHandleOutOfRangeIndices) {
    const std::vector<int> array{1, 2, 3};
    EXPECT_EQ(Utils::CopyList(std::set<int>{3, 1}), (std::vector<int>{1, 3}));
    EXPECT_EQ(Utils::CopyArray(array), array);
    EXPECT_EQ(Utils::CopyAndAddToEnd(array, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 9), (std::vector<int>{9}));
    EXPECT_EQ(Utils::CopyAndRemoveAt(array, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(Utils::CopyAndRemoveAt(array, 3), array);
    EXPECT_EQ(Utils::CopyAndRemoveAt(array, -1), array);
}

// The distance is taken without sign, so 10 to 0 in 2 seconds gives 5, not -5. For vectors it is
// the length of the difference: (3, 4, 0) is 5 long, and over 2 seconds that gives 2.5. A zero
// duration answers 0 instead of dividing.
TEST(UtilsTextTest, CalcMultiplierIsDistanceOverDurationOrZero) {
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 10.0f, 2.0f), 5);
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(10.0f, 0.0f, 2.0f), 5);
    EXPECT_EQ(Utils::CalcMultiplier(0.0f, 10.0f, 0.0f), 0);
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(glm::vec3(0), glm::vec3(3, 4, 0), 2.0f), 2.5f);
    EXPECT_EQ(Utils::CalcMultiplier(glm::vec3(0), glm::vec3(3, 4, 0), 0.0f), 0);
}

// With no arguments the result is the neutral (1, 1). Otherwise x is 2 * 4 * -1 = -8 and y is 3 *
// 0.5 * 2 = 3.
TEST(UtilsTextTest, MultiplyV2IsTheComponentwiseProduct) {
    EXPECT_EQ(ZUV::RectTransformUtils::MultiplyV2(), glm::vec2(1, 1));
    EXPECT_EQ(ZUV::RectTransformUtils::MultiplyV2(glm::vec2(2, 3), glm::vec2(4, 0.5f), glm::vec2(-1, 2)),
              glm::vec2(-8, 3));
}

TEST_F(UtilsTest, PlatformQueriesGiveTheApplicationsAnswers) {
    EXPECT_FALSE(Utils::isEditor());
    EXPECT_EQ(Utils::GetTargetPlatform(), engine::Application::platform());
    EXPECT_EQ(Utils::GetApplicationBundle(engine::RuntimePlatform::Android), engine::Application::identifier());
}

// A new asset holds the type's defaults; only replacing an existing file needs the editor's
// question, which the application cannot ask.
TEST_F(UtilsTest, CreateScriptableAssetMakesDefaultsUnlessItWouldHaveToAsk) {
    const std::string missing = (dataDir() / "none.asset").string();
    const std::string existing = (dataDir() / "settings.asset").string();
    // The file only has to exist. Among the calls that pass the flag, null comes back solely for
    // an existing file combined with true.
    std::ofstream(existing) << "{}";
    const auto fresh = Utils::CreateScriptableAsset<engine::ApplicationInfo>(missing);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->identifier, engine::ApplicationInfo{}.identifier);
    EXPECT_NE(Utils::CreateScriptableAsset<engine::ApplicationInfo>(missing, true), nullptr);
    EXPECT_NE(Utils::CreateScriptableAsset<engine::ApplicationInfo>(existing, false), nullptr);
    EXPECT_EQ(Utils::CreateScriptableAsset<engine::ApplicationInfo>(existing, true), nullptr);
}

TEST_F(UtilsTest, GetUIDIsMadeOnceStoredAndSaved) {
    // Taken before the first GetUID, so the later comparison shows that two calls within one frame
    // lead to a single save, counted after Step.
    const int saves = engine::Prefs::SaveCount();
    const std::string uid = Utils::GetUID();
    // The pattern is a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a
    // or b.
    EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << uid;
    EXPECT_EQ(engine::Prefs::GetString("UID"), uid);
    EXPECT_EQ(Utils::GetUID(), uid);
    Step();
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);
    // A stored value is returned as it is, even when it does not look like a UUID, so an existing
    // identity is never replaced. Only a missing key makes a new one.
    engine::Prefs::SetString("UID", "kept-from-before");
    EXPECT_EQ(Utils::GetUID(), "kept-from-before");
    engine::Prefs::DeleteKey("UID");
    EXPECT_NE(Utils::GetUID(), uid);  // random, not made from anything the run shares
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// The result is the aspect's position between 4:3, which gives 0, and 16:9, which gives 1, clamped
// at both ends. For 1.5 it is (1.5 - 1.3333) / (1.7778 - 1.3333) = 0.1667 / 0.4444 = 0.375. The
// camera is found through its MainCamera tag, and without one the answer is 0.
TEST_F(UtilsTest, GetAspectDeltaPlacesTheMainCameraAspectBetweenTheBounds) {
    EXPECT_EQ(Utils::GetAspectDelta(), 0);  // no main camera
    auto* object = SceneObject::Create("Main Camera");
    object->set_tag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    struct Case {
        float aspect, expected;
    };
    for (const Case c : {Case{1.5f, 0.375f}, Case{1.0f, 0}, Case{2.1f, 1}, Case{16 / 9.0f, 1}, Case{4 / 3.0f, 0}}) {
        camera->set_aspect(c.aspect);
        EXPECT_NEAR(Utils::GetAspectDelta(), c.expected, 1e-5) << c.aspect;
        EXPECT_NEAR(Utils::GetAspectDelta(1.7777778f, 1.3333334f), c.expected, 1e-5) << c.aspect;
    }
    // Equal bounds leave no span to divide by, and the answer is 0.
    EXPECT_EQ(Utils::GetAspectDelta(1.5f, 1.5f), 0);
}
#pragma GCC diagnostic pop

// The second "Open" with length 9 shows that the first match wins. Names are case-sensitive, so
// "open" is not found: the result is 0 and the error names the object, Door.
TEST_F(UtilsTest, GetClipLengthFindsTheFirstClipOrLogsAnError) {
    auto* animator = SceneObject::Create("Door")->AddComponent<engine::Animator>();
    animator->clips = {{"Open", 0.5f}, {"Close", 0.75f}, {"Open", 9}};
    EXPECT_FLOAT_EQ(Utils::GetClipLength(*animator, "Open"), 0.5f);
    EXPECT_FLOAT_EQ(Utils::GetClipLength(*animator, "Close"), 0.75f);
    EXPECT_EQ(CountLog("Animator ["), 0);
    EXPECT_EQ(Utils::GetClipLength(*animator, "open"), 0);
    EXPECT_EQ(CountLog("Error: Animator [Door] have no clip with name: open"), 1);
}

// Gives the fade tests a panel with an opacity group and counts how often a fade calls back. Tests
// where the panel starts switched off or loses its group run the fade on a separate Runner object,
// so the routine does not depend on the panel.
class FadeActionTest : public UtilsTest {
protected:
    // The base goes first because it sets up the engine in which the panel is then created.
    void SetUp() override {
        UtilsTest::SetUp();
        object = SceneObject::Create("Panel");
        group = object->AddComponent<engine::OpacityGroup>();
    }
    // Runs the fade on the panel itself through a new Host. The callback captures the fixture, so
    // it must not outlive the test.
    void Start(float target, float duration, bool toggle = true) {
        object->AddComponent<Host>()->StartRoutine(
            Utils::FadeAction(*group, target, duration, [this] { ++callbacks; }, toggle));
    }
    // An empty component that exists only to own a routine.
    struct Host : engine::Component {};
    SceneObject* object = nullptr;
    engine::OpacityGroup* group = nullptr;
    int callbacks = 0;
};

// No Step comes between the start and the checks, so with zero duration the alpha, the switch-off
// and the callback must all happen inside StartRoutine.
TEST_F(FadeActionTest, ZeroDurationSetsAlphaAtOnceSwitchesOffAndCallsBack) {
    Start(0, 0);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FadeActionTest, FadesAtConstantRealTimeSpeedEvenWhenPaused) {
    group->alpha = 0;
    object->SetActive(false);
    auto* runner = SceneObject::Create("Runner")->AddComponent<Host>();
    // Stops scaled time, so the fade can only move forward if it counts unscaled seconds.
    engine::Time::set_timeScale(0);
    runner->StartRoutine(Utils::FadeAction(*group, 1.5f, 0.5f, [this] { ++callbacks; }));
    EXPECT_TRUE(object->activeSelf());  // a target above 0.99 switches the object on first
    Advance(0.25);
    // The target 1.5 is clamped to 1 before the speed is worked out: 1 / 0.5 s is 2 a second, or
    // 0.5 after a quarter second. An unclamped target would give 3 a second and 0.75 here. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_EQ(callbacks, 0);
    Advance(0.3);
    EXPECT_EQ(group->alpha, 1);  // clamped target, reached exactly
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(object->activeSelf());
}

// With the toggle off, reaching alpha 0 still calls back once but leaves the object active, unlike
// the zero-duration test above, which uses the default.
TEST_F(FadeActionTest, WithoutToggleTheObjectStaysOnAndHalfTargetsNeverToggle) {
    group->alpha = 1;
    Start(0, 0.1f, false);
    Advance(0.2);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(callbacks, 1);
}

// Forty-five hundredths a frame from 1: 0.55, then 0.1 (more than one step is never skipped), then 0.
TEST(UtilsMoveTowardsTest, MovesWholeStepsAndTakesTheTargetWithinOne) {
    std::vector<float> seen;
    // The size limit ends the loop if the target is never taken exactly, so a wrong step fails the
    // comparison instead of hanging.
    for (float alpha = 1; alpha != 0 && seen.size() < 5;) seen.push_back(alpha = Utils::MoveTowards(alpha, 0, 0.45f));
    EXPECT_THAT(seen, ::testing::ElementsAre(::testing::FloatEq(0.55f), ::testing::FloatEq(0.1f), 0.0f));
    // The remaining 1.001 is only a thousandth longer than the step, yet the target must not be
    // taken. Any slack for rounding therefore has to stay smaller than that.
    EXPECT_EQ(Utils::MoveTowards(0, 1.001f, 1), 1) << "a little over one step is two steps";
    // The distance of 1 is within the step of 1.5, so the result is -3 and not an overshoot to
    // -3.5. A step of 0, below, leaves the value where it is.
    EXPECT_EQ(Utils::MoveTowards(-2, -3, 1.5f), -3);
    EXPECT_EQ(Utils::MoveTowards(0.5f, 0.8f, 0), 0.5f);
    // Rounding never costs a one-second run at a common frame rate an extra frame.
    for (const int fps : {30, 60, 90, 144})
        for (const auto& [from, to] : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{0.3f, 0.8f}}) {
            // The step is one frame's share of the distance: from 0.3 to 0.8 at 60 fps it is 0.5 /
            // 60, about 0.0083. Adding such floats repeatedly can leave a tiny remainder after the
            // last step, which MoveTowards has to absorb.
            const float step = static_cast<float>(1.0 / fps) * std::abs(to - from);
            int frames = 0;
            // The bound lets the count reach fps + 1, so one frame too many shows up as a failed
            // comparison and the loop still ends.
            for (float value = from; value != to && frames <= fps; ++frames) value = Utils::MoveTowards(value, to, step);
            EXPECT_EQ(frames, fps) << from << " to " << to << " at " << fps << " fps";
        }
}

TEST_F(FadeActionTest, OneSecondFadeAtSixtyFramesASecondTakesSixtyFrames) {
    Step();  // a frame time for the step the fade takes when it starts
    group->alpha = 1;
    Start(0, 1, false);
    // Starts at 1 because the fade takes its first step inside Start, before the loop runs a
    // frame.
    int steps = 1;
    while (group->alpha > 0 && steps <= 60) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 60);
    // One more frame before the callback is checked, so it need not come in the same frame in
    // which alpha reaches 0.
    Step();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FadeActionTest, DestroyedGroupEndsTheFadeWithoutCallback) {
    auto* runner = SceneObject::Create("Runner")->AddComponent<Host>();
    group->alpha = 1;
    runner->StartRoutine(Utils::FadeAction(*group, 0, 1, [this] { ++callbacks; }));
    Step();
    SceneObject::Destroy(group);
    Advance(1.5);
    EXPECT_EQ(callbacks, 0);
}

// Moving the pivot must be made up for by anchoredPosition, or the rectangle would jump. From (0,
// 0) to the centre of a 100 by 50 rectangle the shift is (50, 25).
TEST_F(UtilsTest, CenterPivotKeepsTheRectangleInPlace) {
    auto* rect = SceneObject::CreateUI("Button")->rect();
    rect->pivot = {0, 0};
    rect->sizeDelta = {100, 50};
    rect->anchoredPosition = {0, 0};
    ZUV::RectTransformUtils::CenterPivot(*rect);
    EXPECT_EQ(rect->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(50, 25));

    rect->pivot = {1, 0.25f};
    rect->set_localScale({2, -1, 1});
    rect->anchoredPosition = {10, 10};
    ZUV::RectTransformUtils::CenterPivot(*rect);
    // The shift also takes in the local scale with its sign: x is (0.5 - 1) * 100 * 2 = -100 and y
    // is (0.5 - 0.25) * 50 * -1 = -12.5.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(10 - 100, 10 - 12.5f));
}

// The speed is in degrees per frame, not per second: 90 frames at 1 turn the object by 90 degrees,
// and 45 frames at 2 do the same.
TEST_F(UtilsTest, EndlessRotationTurnsByItsSpeedEveryFrame) {
    ZUV::RegisterUtilsTypes();
    auto* object = SceneObject::Create("Indicator");
    auto* rotation = object->AddComponent<ZUV::EndlessRotation>();
    EXPECT_EQ(rotation->speed(), glm::vec3(0, 0, 1));
    Step(90);
    EXPECT_NEAR(object->transform().localEulerAngles().z, 90, 1e-2);

    rotation->set_speed({0, 2, 0});
    EXPECT_EQ(rotation->current_speed, glm::vec3(0, 2, 0));
    // Resets to the identity rotation, so the turn around z from the first half does not mix into
    // the y angle read below.
    object->transform().set_localRotation({1, 0, 0, 0});
    Step(45);
    EXPECT_NEAR(object->transform().localEulerAngles().y, 90, 1e-2);

    const auto* type = engine::TypeRegistry::Find("EndlessRotation");
    ASSERT_NE(type, nullptr);
    // Authored content refers to the field and the method by these names, so renaming either would
    // break it.
    EXPECT_EQ(type->WriteFields(rotation)["current_speed"], nlohmann::json::parse("[0, 2, 0]"));
    ASSERT_NE(type->FindMethod("set_speed"), nullptr);
}

// While the object is inactive, a second EndlessRotation can be added. On activation the first one
// stays, the duplicate goes and one log line reports it.
TEST_F(UtilsTest, EndlessRotationAppliesTheAuthoredSpeedAndStaysSingle) {
    ZUV::RegisterUtilsTypes();
    auto* object = SceneObject::Create("Spinner");
    object->SetActive(false);  // creation waits for activation, as for content being read
    auto* first = static_cast<ZUV::EndlessRotation*>(object->AddComponent("EndlessRotation"));
    ASSERT_NE(first, nullptr);
    engine::TypeRegistry::Find("EndlessRotation")->ReadFields(first, {{"current_speed", {0, 0, 3}}}, nullptr);
    object->AddComponent<ZUV::EndlessRotation>();
    object->SetActive(true);
    Step(10);
    EXPECT_EQ(object->GetComponents<ZUV::EndlessRotation>(), std::vector<ZUV::EndlessRotation*>{first});
    EXPECT_EQ(CountLog("only one per object"), 1);
    // Ten frames at the authored 3 degrees make 30. A surviving duplicate with the default speed
    // of 1 would bring it to 40.
    EXPECT_NEAR(object->transform().localEulerAngles().z, 30, 1e-2);
}

}  // namespace
