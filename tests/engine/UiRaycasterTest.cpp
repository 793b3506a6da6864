#include <string>

#include "engine/Canvas.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;

struct ClickCounter : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

// A 540×960 screen. The lower canvas scales a 1080×1920 layout by 0.5; a canvas of sorting
// order 10 lays a strip over the play button; a nested canvas of order 20 sits over both.
class UiRaycasterTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        SceneObject* menu = Canvas("Menu", 0);
        auto* scaler = menu->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        Widget("Background", menu, {0, 0}, {1080, 1920})->raycastTarget = false;
        play = Widget("Play", menu, {0, 0}, {600, 200})->gameObject().AddComponent<ClickCounter>();
        SceneObject* faded = SceneObject::CreateUI("Faded", &menu->transform());
        faded->AddComponent<engine::OpacityGroup>()->blocksRaycasts = false;
        Widget("Ghost", faded, {0, -400}, {600, 200});
        Widget("Hidden", menu, {0, 0}, {1080, 1920})->gameObject().SetActive(false);
        SceneObject* list = SceneObject::CreateUI("List", &menu->transform());
        list->rect()->anchoredPosition = {0, 600};
        list->rect()->sizeDelta = {600, 200};
        list->AddComponent<engine::ScrollArea>();
        Widget("Item", list, {0, 150}, {600, 200});
        SceneObject* popup = SceneObject::CreateUI("Popup", &menu->transform());
        popup->rect()->anchoredPosition = {300, -40};
        popup->rect()->sizeDelta = {200, 200};
        auto* nested = popup->AddComponent<engine::Canvas>();
        nested->overrideSorting = true;
        nested->sortingOrder = 20;
        Widget("Badge", popup, {0, 0}, {200, 200});
        Widget("Cover", Canvas("Overlay", 10), {0, -20}, {540, 40});
        Step();
    }

    static SceneObject* Canvas(const char* name, int order) {
        SceneObject* object = SceneObject::CreateUI(name);
        object->AddComponent<engine::Canvas>()->sortingOrder = order;
        return object;
    }
    static engine::Image* Widget(const char* name, SceneObject* parent, glm::vec2 position, glm::vec2 size) {
        SceneObject* object = SceneObject::CreateUI(name, &parent->transform());
        object->rect()->anchoredPosition = position;
        object->rect()->sizeDelta = size;
        return object->AddComponent<engine::Image>();
    }

    ClickCounter* play = nullptr;
};

TEST_F(UiRaycasterTest, PixelsReachTheWidgetDrawnOnTop) {
    struct Case {
        glm::vec2 pixel;
        const char* hit;  // empty: nothing catches the ray
    };
    const Case cases[] = {
        {{270, 500}, "Play"},   // 300×100 pixels around the centre: x 120..420, y 430..530
        {{125, 525}, "Play"},   // near its corner, scaled by the canvas scaler
        {{115, 500}, ""},       // just beside it; the background is no raycast target
        {{270, 450}, "Cover"},  // the higher canvas's strip (y 440..480) covers the button
        {{400, 450}, "Badge"},  // the nested canvas sorts above both (x 370..470, y 410..510)
        {{270, 280}, ""},       // the ghost's group lets rays through
        {{270, 820}, "Item"},   // inside the scroll view (y 730..830)
        {{270, 860}, ""},       // the item reaches on (to 905) but the view masks it
        {{5, 5}, ""},
    };
    for (const Case& c : cases) {
        SceneObject* hit = engine::UiRaycaster::Raycast(c.pixel);
        EXPECT_EQ(hit ? hit->name() : "", c.hit) << "at " << c.pixel.x << ", " << c.pixel.y;
    }
}

TEST_F(UiRaycasterTest, ClickReachesTheHandlerUnderThePointerInTheNextFrame) {
    EXPECT_EQ(engine::UiRaycaster::Click({270, 500}), &play->gameObject());
    EXPECT_EQ(play->clicks, 0);
    Step();
    EXPECT_EQ(play->clicks, 1);

    EXPECT_EQ(engine::UiRaycaster::Click({270, 450})->name(), "Cover");  // covered: the button hears nothing
    EXPECT_EQ(engine::UiRaycaster::Click({5, 5}), nullptr);
    Step();
    EXPECT_EQ(play->clicks, 1);
}

}  // namespace
