/*
 * Runs the camera, item and UI scalers against screens of chosen shapes and checks which recorded
 * layout each one takes. Records reach a scaler either by direct assignment to its list or through
 * `AddRatioStats`, which captures the present state under the present aspect. The screen shape has
 * to be set first; then `AutoScaleToCurrentRatio` applies a record at once, or `Step` runs a frame
 * in which start-up scaling and resize handling happen. Later tests cover a collector driving
 * several item scalers, a fill amount mirrored into a scale, and the single UI values from which
 * UI records are built.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "screen/AutoScalerCollector.hpp"
#include "screen/CameraAutoScaler.hpp"
#include "screen/FillAmountToScale.hpp"
#include "screen/ItemAutoScaler.hpp"
#include "screen/UIAutoScaler.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using namespace CameraScaler;
using engine::Screen;

// A main camera on a screen of a chosen shape.
class AutoScalerTest : public zuv::test::FrameworkFixture {
protected:
    // The base fixture is set up and booted before any object is created. The camera starts
    // orthographic, so a camera record lands in `orthographicSize` unless a test switches the
    // projection.
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
    }
    // A screen of aspect `aspect` (width ÷ height), 2000 pixels high.
    static void ScreenOf(float aspect) { Screen::SetResolution(static_cast<int>(std::lround(aspect * 2000)), 2000); }
    // The one `scale` number serves both projections: the tests expect it as the orthographic size
    // or as the field of view, depending on the camera.
    static CameraAspectRatioStats CameraRecord(float aspect, float scale, glm::vec3 pos) {
        CameraAspectRatioStats r;
        r.aspectRatio = aspect, r.mainCamera_scale = scale, r.mainCamera_pos = pos;
        return r;
    }
    // The local point and the world point share x but differ in y (0 against 5), so a test can
    // tell from y which of the two was applied.
    static AspectRatioItemsStats ItemRecord(float aspect, float x) {
        AspectRatioItemsStats r;
        r.aspect = aspect, r.localpoint = {x, 0, 0}, r.point = {x, 5, 0};
        return r;
    }
    // Only the record gets the aspect here; the value inside it is left without one of its own.
    static AspectRatioUIStats WidthRecord(float aspect, float width) {
        AspectRatioUIStats r;
        r.aspectRatio = aspect;
        UIParameterValue v;
        v.parameter = SavedUIParameter::Width, v.value = width;
        r.parametersToSave.push_back(v);
        return r;
    }

    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

// At 1.78 a blend of the two records would give a size of about 6.0 (4 + 3 × 0.45 ÷ 0.67), so the
// exact 7 shows that one record is taken whole. At 1.4 the distances are 0.07 and 0.6, which
// selects the other record.
TEST_F(AutoScalerTest, TheCameraTakesTheNearestRecordWithoutBlendingAndFollowsAResize) {
    ScreenOf(1.78f);
    auto* scaler = cameraObject->AddComponent<CameraAutoScaler>();
    // The fields are filled after `AddComponent` and still count, because start-up scaling waits
    // for the first `Step`.
    scaler->isPlayOnStart = true;
    scaler->cameraAspectRatioStats = {CameraRecord(1.33f, 4, {0, 0, -4}), CameraRecord(2.0f, 7, {0, 0, -7})};
    Step();
    EXPECT_EQ(camera->orthographicSize, 7) << "difference 0.22 against 0.45";
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -7));
    EXPECT_EQ(scaler->current_Cars.aspectRatio, 2.0f);

    ScreenOf(1.4f);  // the window is resized: the layout follows on the next frame
    Step();
    EXPECT_EQ(camera->orthographicSize, 4);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -4));
}

TEST_F(AutoScalerTest, APerspectiveCameraTakesTheRecordAsItsFieldOfViewAndAMoviePointWaits) {
    ScreenOf(0.5625f);
    camera->orthographic = false;
    auto* scaler = cameraObject->AddComponent<CameraAutoScaler>();
    scaler->isPlayOnStart = true;
    scaler->isMoviePoint = true;
    scaler->_isPerspectiveCamera = true;
    scaler->moviePointName = "Garage";
    // The first record matches the screen exactly: 0.5625 × 2000 gives 1125 pixels with no
    // rounding, so the aspect in the log text below is exact too.
    scaler->cameraAspectRatioStats = {CameraRecord(0.5625f, 55, {1, 2, 3}), CameraRecord(1.78f, 40, {0, 2, 3})};
    Step();
    EXPECT_EQ(camera->fieldOfView, 60) << "a movie point is not applied at start";
    // The two getters pick the record for the current aspect and hand out its values without
    // touching the camera, whose field of view is still 60 at this point.
    EXPECT_EQ(scaler->GetMovieSize(), 55);
    EXPECT_EQ(scaler->GetMoviePoint(), glm::vec3(1, 2, 3));

    scaler->AutoScaleToCurrentRatio();
    EXPECT_EQ(camera->fieldOfView, 55);
    EXPECT_EQ(camera->orthographicSize, 5) << "the orthographic size is left alone";
    // A count of one also shows that the earlier `Step` logged no application of the movie point.
    EXPECT_EQ(CountLog("IAS Camera [ Garage ] установлены параметры аспекта :0.5625"), 1);
}

TEST_F(AutoScalerTest, RecordingACameraAddsANewAspectAndReplacesAKnownOne) {
    ScreenOf(1.5f);
    auto* scaler = cameraObject->AddComponent<CameraAutoScaler>();
    scaler->moviePointName = "Menu";
    camera->orthographicSize = 6;
    // The first call finds no record for 1.5 and adds one. The second finds that record and
    // overwrites its scale, 6 becoming 8, and each outcome writes its own log line.
    scaler->AddRatioStats();
    camera->orthographicSize = 8;
    scaler->AddRatioStats();
    ASSERT_EQ(scaler->cameraAspectRatioStats.size(), 1u);
    EXPECT_EQ(scaler->cameraAspectRatioStats[0].mainCamera_scale, 8);
    EXPECT_EQ(CountLog("IAS Camera [ Menu ] добавлены параметры аспекта :1.5"), 1);
    EXPECT_EQ(CountLog("IAS Camera [ Menu ] обновлены параметры аспекта :1.5"), 1);
}

// Both scalers are told to play on start, yet an empty record list must leave the transforms as
// they were instead of writing a default position.
TEST_F(AutoScalerTest, WithoutRecordsNothingMoves) {
    ScreenOf(1.78f);
    camera->transform().set_position({1, 2, 3});
    auto* scaler = cameraObject->AddComponent<CameraAutoScaler>();
    scaler->isPlayOnStart = true;
    auto* item = engine::SceneObject::Create("Item")->AddComponent<ItemAutoScaler>();
    item->isPlayOnStart = true;
    item->transform().set_localPosition({4, 5, 6});
    Step();
    EXPECT_EQ(camera->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(item->transform().localPosition(), glm::vec3(4, 5, 6));
}

// With blending, 1.7 lies (1.7 − 1.5) ÷ 0.5 = 0.4 of the way, so x is 4. Without it the nearer
// record wins: 1.7 is 0.2 from the first and 0.3 from the second, giving 0, while 1.9 gives 10.
// Outside the recorded range, at 2.2 or 1.2, even a blending item stops at the nearer end and does
// not extrapolate past it.
TEST_F(AutoScalerTest, AnItemBlendsTheTwoNearestRecordsOnlyBetweenThem) {
    struct Case {
        float screen;
        bool blend;
        float x;
    };
    for (const Case c : {Case{1.7f, true, 4}, Case{1.7f, false, 0}, Case{1.9f, false, 10}, Case{2.2f, true, 10},
                         Case{1.2f, true, 0}}) {
        ScreenOf(c.screen);
        // Each case gets a new item, so a position left by the case before cannot make an
        // expectation pass.
        auto* item = engine::SceneObject::Create("Item")->AddComponent<ItemAutoScaler>();
        item->_useExtrapolate = c.blend;
        item->itemStats = {ItemRecord(1.5f, 0), ItemRecord(2.0f, 10)};
        item->AutoScaleToCurrentRatio();
        EXPECT_NEAR(item->transform().localPosition().x, c.x, 0.02f) << c.screen << (c.blend ? " blended" : "");
    }
    ScreenOf(1.5f);
    auto* world = engine::SceneObject::Create("World")->AddComponent<ItemAutoScaler>();
    // With local stats off, `point` goes into the world position; the y of 5 proves it, since
    // `localpoint` has 0 there.
    world->useLocalStats = false;
    world->itemStats = {ItemRecord(1.5f, 3)};
    world->AutoScaleToCurrentRatio();
    EXPECT_EQ(world->transform().position(), glm::vec3(3, 5, 0));
}

TEST_F(AutoScalerTest, RecordingAnItemReplacesARecordWithinAHundredth) {
    auto* item = engine::SceneObject::Create("Item")->AddComponent<ItemAutoScaler>();
    item->itemStats = {ItemRecord(1.78f, 0)};
    camera->set_aspect(1.775f);
    item->transform().set_localPosition({2, 0, 0});
    item->AddRatioStats();
    ASSERT_EQ(item->itemStats.size(), 1u);
    EXPECT_EQ(item->itemStats[0].localpoint.x, 2);
    camera->set_aspect(1.76f);
    item->AddRatioStats();
    EXPECT_EQ(item->itemStats.size(), 2u);
}

TEST_F(AutoScalerTest, AUiRectangleTakesItsWidthFromTheRecords) {
    struct Case {
        float screen;
        float width;
    };
    // 1.6 is a fifth of the way from 1.5 to 2.0: 100 + 0.2 × 100 = 120. 1.4 and 2.5 fall outside
    // the records and take the nearer width unchanged.
    for (const Case c : {Case{1.6f, 120}, Case{1.4f, 100}, Case{2.5f, 200}}) {
        ScreenOf(c.screen);
        engine::SceneObject* widget = engine::SceneObject::CreateUI("Button");
        widget->rect()->sizeDelta = {50, 70};
        auto* scaler = widget->AddComponent<UIAutoScaler>();
        scaler->_useExtrapolate = true;
        scaler->_ParametersToSave = {SavedUIParameter::Width};
        scaler->_AspectRatioStats = {WidthRecord(1.5f, 100), WidthRecord(2.0f, 200)};
        scaler->AutoScaleToCurrentRatio();
        EXPECT_NEAR(widget->rect()->sizeDelta.x, c.width, 0.05f) << c.screen;
        EXPECT_EQ(widget->rect()->sizeDelta.y, 70) << "the height is kept";
    }
}

// Two UI records are combined index by index, and a pair counts only when both entries name the
// same parameter. An entry without a partner, or with a partner of another kind, must leave the
// rectangle alone.
TEST_F(AutoScalerTest, UiRecordsOfDifferentLengthsOrParametersApplyOnlyMatchingPairs) {
    ScreenOf(1.75f);
    engine::SceneObject* widget = engine::SceneObject::CreateUI("Button");
    widget->rect()->sizeDelta = {50, 70};
    auto* scaler = widget->AddComponent<UIAutoScaler>();
    scaler->_useExtrapolate = true;
    AspectRatioUIStats longer = WidthRecord(1.5f, 100);
    UIParameterValue height;
    height.parameter = SavedUIParameter::Height, height.value = 300;
    longer.parametersToSave.push_back(height);
    AspectRatioUIStats other = WidthRecord(2.0f, 200);
    other.parametersToSave[0].parameter = SavedUIParameter::PosX;
    // Index 0 pairs Width with PosX and index 1 has no partner, so neither 100, 200 nor 300 may
    // reach the rectangle.
    scaler->_AspectRatioStats = {longer, other};
    scaler->AutoScaleToCurrentRatio();
    EXPECT_EQ(widget->rect()->sizeDelta, glm::vec2(50, 70)) << "no pair matches";

    // Now index 0 pairs Width with Width, and 1.75 is half-way, giving 150. The height of 300
    // still has no partner.
    scaler->_AspectRatioStats = {longer, WidthRecord(2.0f, 200)};
    scaler->AutoScaleToCurrentRatio();
    EXPECT_NEAR(widget->rect()->sizeDelta.x, 150, 0.05f);
    EXPECT_EQ(widget->rect()->sizeDelta.y, 70) << "the pair past the shorter record is left out";
}

TEST_F(AutoScalerTest, UiPositionAndScaleRecordsFollowATurnedScreen) {
    ScreenOf(0.5625f);
    engine::SceneObject* widget = engine::SceneObject::CreateUI("Button");
    auto* scaler = widget->AddComponent<UIAutoScaler>();
    // Both layouts are recorded before the first `Step`: the start-up scaling runs in that frame
    // and would otherwise write to the rectangle while it is being arranged by hand.
    scaler->_isPlayOnStart = true;
    scaler->_ParametersToSave = {SavedUIParameter::PosX, SavedUIParameter::PosY, SavedUIParameter::localScale};
    widget->rect()->set_localPosition({0, -300, 0});
    scaler->AddRatioStats();
    ScreenOf(1.78f);
    widget->rect()->set_localPosition({400, 0, 0});
    // Scale was 1 when the portrait record was made, so that record holds 1 and must undo this 0.8
    // when it is applied.
    widget->rect()->set_localScale({0.8f, 0.8f, 0.8f});
    scaler->AddRatioStats();
    ASSERT_EQ(scaler->_AspectRatioStats.size(), 2u);

    ScreenOf(0.5625f);
    Step();  // the first frame applies the portrait record
    EXPECT_NEAR(widget->rect()->localPosition().y, -300, 1e-3f);
    EXPECT_EQ(widget->rect()->localScale(), glm::vec3(1));
    ScreenOf(1.78f);
    Step();  // turned: the landscape record
    EXPECT_NEAR(widget->rect()->localPosition().x, 400, 1e-3f);
    EXPECT_EQ(widget->rect()->localScale(), glm::vec3(0.8f));
}

// The collector gathers one scaler per object and passes recording and loading on to the whole
// group.
TEST_F(AutoScalerTest, ACollectorRecordsAndAppliesItsGroup) {
    engine::SceneObject* first = engine::SceneObject::Create("First");
    auto* firstScaler = first->AddComponent<ItemAutoScaler>();
    first->AddComponent<ItemAutoScaler>();  // only the first scaler of an object joins
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    auto* secondScaler = second->AddComponent<ItemAutoScaler>();
    auto* collector = engine::SceneObject::Create("Collector")->AddComponent<AutoScalerCollector>();
    // The null entry and the repeated object are deliberate: the resulting list has two scalers,
    // in the order of their first appearance.
    collector->items = {first, nullptr, second, first};

    ScreenOf(1.5f);
    first->transform().set_localPosition({1, 0, 0});
    second->transform().set_localPosition({2, 0, 0});
    // This call on the collector records the present layout of each member: a record exists
    // afterwards, and the positions are not changed by it. `LoadAllItems` is the call that applies
    // the records.
    collector->AutoScaleToCurrentRatio();
    EXPECT_THAT(collector->Scalers(), ::testing::ElementsAre(firstScaler, secondScaler));
    EXPECT_EQ(firstScaler->itemStats.size(), 1u);

    // Both objects are moved away first, so finding x at 1 and 2 again can only come from the
    // records.
    first->transform().set_localPosition({9, 0, 0});
    second->transform().set_localPosition({9, 0, 0});
    collector->LoadAllItems();
    EXPECT_EQ(first->transform().localPosition().x, 1);
    EXPECT_EQ(second->transform().localPosition().x, 2);

    // Destruction takes effect at the end of a frame, hence the `Step` before the list is read.
    // The closing `LoadAllItems` has no expectation after it; it has to get through the group with
    // a member gone.
    engine::SceneObject::Destroy(secondScaler);
    Step();  // gone at the end of the frame: the group goes on without it
    EXPECT_THAT(collector->Scalers(), ::testing::ElementsAre(firstScaler));
    collector->LoadAllItems();
}

TEST_F(AutoScalerTest, AFillAmountBecomesTheLinesScaleAndThePivotKeepsItsSize) {
    engine::SceneObject* bar = engine::SceneObject::CreateUI("Bar");
    auto* image = bar->AddComponent<engine::Image>();
    engine::SceneObject* line = engine::SceneObject::Create("Line");
    // The pivot is a child of the line and so inherits its scale, which is why it needs a
    // counter-scale.
    engine::SceneObject* pivot = engine::SceneObject::Create("Pivot", &line->transform());
    auto* mirror = bar->AddComponent<FillAmountToScale>();
    mirror->_imageWithFillAmount = image;
    mirror->_transformToScale = &line->transform();
    mirror->_fxPivot = &pivot->transform();
    // The pivot's x is the reciprocal of the fill: 0.5 gives 2, and 0.5 × 2 = 1 keeps its size. A
    // fill of 0 has no reciprocal, and 0 is expected there in place of infinity.
    for (const auto& [fill, pivotX] : {std::pair{0.5f, 2.0f}, std::pair{0.0f, 0.0f}, std::pair{1.0f, 1.0f}}) {
        image->set_fillAmount(fill);
        Step();
        EXPECT_EQ(line->transform().localScale(), glm::vec3(fill, 1, 1));
        EXPECT_EQ(pivot->transform().localScale(), glm::vec3(pivotX, 1, 1)) << fill;
    }
}

}  // namespace

namespace {

using CameraScaler::SavedUIParameter;
using CameraScaler::UIParameterValue;

// Holds one 200 × 100 panel at (30, 40) inside a sized parent, the rectangle from which single UI
// values are read and to which they are written.
class UIParameterValueTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        engine::SceneObject* parent = engine::SceneObject::CreateUI("Parent");
        parent->rect()->sizeDelta = {1000, 2000};  // a centred parent: local positions are the anchored ones
        widget = engine::SceneObject::CreateUI("Panel", &parent->transform())->rect();
        widget->anchoredPosition = {30, 40};
        widget->sizeDelta = {200, 100};
    }
    engine::UiRect* widget = nullptr;
};

// Each parameter reads its own value of the rectangle; applying one changes that value alone,
// and the two vertical edges are recorded only.
TEST_F(UIParameterValueTest, EachParameterReadsAndAppliesItsOwnValue) {
    // `recorded` is what the constructor should read from the untouched panel; the other fields
    // describe the panel after 77 has been applied to that parameter.
    struct Case {
        SavedUIParameter parameter;
        float recorded;
        glm::vec2 position, size;
        float scale;
    };
    // 77 differs from every starting value in the table, so a write to the wrong field shows up.
    // For Botton and Top the expected panel equals the starting one, because applying them does
    // nothing.
    const Case cases[] = {
        {SavedUIParameter::PosX, 30, {77, 40}, {200, 100}, 1},
        {SavedUIParameter::PosY, 40, {30, 77}, {200, 100}, 1},
        {SavedUIParameter::Height, 100, {30, 40}, {200, 77}, 1},
        {SavedUIParameter::Width, 200, {30, 40}, {77, 100}, 1},
        {SavedUIParameter::Botton, 50, {30, 40}, {200, 100}, 1},  // y-minimum −50 plus the height
        {SavedUIParameter::Top, -50, {30, 40}, {200, 100}, 1},
        {SavedUIParameter::localScale, 1, {30, 40}, {200, 100}, 77},
    };
    // The panel is restored for each case, since the previous one may have left 77 in a position,
    // size or scale.
    for (const Case& c : cases) {
        widget->anchoredPosition = {30, 40};
        widget->sizeDelta = {200, 100};
        widget->set_localScale(glm::vec3(1));
        const UIParameterValue value(*widget, c.parameter, 0.5f);
        EXPECT_EQ(value.value, c.recorded) << engine::EnumToString(c.parameter);
        EXPECT_EQ(value.GetAspect(), 0.5f);
        // The number written is the argument and not the value stored at construction, which lets
        // a caller pass in a blended number.
        value.SetParameterIn(*widget, 77);
        EXPECT_EQ(widget->anchoredPosition, c.position) << engine::EnumToString(c.parameter);
        EXPECT_EQ(widget->sizeDelta, c.size) << engine::EnumToString(c.parameter);
        EXPECT_EQ(widget->localScale(), glm::vec3(c.scale)) << engine::EnumToString(c.parameter);
    }
}

TEST_F(UIParameterValueTest, ARecordGivesItsAspectToValuesWithoutOne) {
    CameraScaler::AspectRatioUIStats record(widget, {SavedUIParameter::Width, SavedUIParameter::PosX}, 1.5f);
    ASSERT_EQ(record.parametersToSave.size(), 2u);
    EXPECT_EQ(record.parametersToSave[1].value, 30);
    // An aspect of 0 counts as not set. `Init` then copies the record's 1.5 into the value.
    record.parametersToSave[0].SetAsprct(0);
    record.Init();
    EXPECT_EQ(record.parametersToSave[0].GetAspect(), 1.5f);
    const CameraScaler::AspectRatioUIStats none(nullptr, {SavedUIParameter::Width}, 1.5f);
    EXPECT_TRUE(none.parametersToSave.empty()) << "nothing to record without a rectangle";
}

}  // namespace
