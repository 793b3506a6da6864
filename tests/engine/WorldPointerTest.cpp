/*
 * Checks how a screen point is resolved to the object beneath it, and how moves, presses and lifts
 * turn into enter, exit and down events. The fixture sets up a camera and box colliders, and tests
 * aim by projecting an object's position to a pixel. Pointer input goes in through
 * PointerRaycaster, and the tests run Step before they look at the events or at Input::hovered.
 * Hoverer components write what they receive to `heard`, whose order is the order of delivery.
 */
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Collider.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/PointerRaycaster.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Input;
using engine::PointerEventData;
using engine::PointerRaycaster;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by all Hoverers so that events on different objects can be compared in one sequence.
// SetUp clears it, since it outlives a test.
std::vector<std::string> heard;

// Writes what it hears as "NAME enter|exit|down POINTER".
struct Hoverer : engine::Component,
                 engine::IPointerEnterHandler,
                 engine::IPointerExitHandler,
                 engine::IPointerDownHandler {
    void Note(const char* what, const PointerEventData& event) {
        // Gives lines such as "Near enter -1" for the mouse, whose kMousePointer id is -1, or
        // "Near down 0" for finger 0.
        heard.push_back(gameObject().name() + " " + what + " " + std::to_string(event.pointerId));
    }
    void OnPointerEnter(const PointerEventData& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEventData& event) override { Note("exit", event); }
    void OnPointerDown(const PointerEventData& event) override { Note("down", event); }
};

// A 540×960 screen; the main camera at the origin looks along +z at two 2×2×1 boxes, Near 10
// units ahead (left of the middle) and Far 50 ahead (right of it), Far with a child.
class WorldPointer : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        heard.clear();
        engine::Time::set_fixedDeltaTime(0.01f);  // a physics step every frame, so rays see the boxes
        engine::Screen::SetResolution(540, 960);
        SceneObject* eye = SceneObject::Create("Eye");
        eye->set_tag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        near = Box("Near", {-2, 0, 10});
        far = Box("Far", {6, 0, 50});
        Box("Knob", {6, 2, 50}, far);
        // Runs a first frame so that the physics step has taken in the new boxes before a test
        // casts a ray.
        Step();
    }
    static SceneObject* Box(const char* name, glm::vec3 at, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent ? &parent->transform() : nullptr);
        // Set after parenting and as a world position, so a child is not offset by its parent. The
        // knob at y 2 thus spans 1 to 3 and stands directly on the far box, which spans -1 to 1.
        object->transform().set_position(at);
        object->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
        return object;
    }
    glm::vec2 Pixel(const SceneObject* object) const {
        // The cast drops the third component of the projected point and keeps the pixel.
        return glm::vec2(camera->WorldToScreenPoint(object->transform().position()));
    }

    engine::Camera* camera = nullptr;
    SceneObject* near = nullptr;
    SceneObject* far = nullptr;
};

TEST_F(WorldPointer, TheRayThroughAPointFindsTheColliderDrawnThereWithinTheFarClip) {
    EXPECT_EQ(PointerRaycaster::Raycast(Pixel(near)), near);
    EXPECT_EQ(PointerRaycaster::Raycast(Pixel(far)), far);
    EXPECT_EQ(PointerRaycaster::Raycast({270, 900}), nullptr) << "open sky";
    // 40 lies between the two boxes: the near one at 10 stays in range, the far one at 50 falls
    // out.
    camera->farClipPlane = 40;
    EXPECT_EQ(PointerRaycaster::Raycast(Pixel(far)), nullptr) << "beyond the far clip";
    EXPECT_EQ(PointerRaycaster::Raycast(Pixel(near)), near);
    // The world ray looks for its camera by tag, so taking the tag away is enough to stop it
    // although the camera still exists.
    camera->gameObject().set_tag("Untagged");
    EXPECT_EQ(PointerRaycaster::Raycast(Pixel(near)), nullptr) << "no main camera, no world ray";
}

TEST_F(WorldPointer, AWidgetOverTheWorldTakesThePointer) {
    SceneObject* canvas = SceneObject::CreateUI("Hud");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* button = SceneObject::CreateUI("Button", &canvas->transform());
    // As large as the screen, so the button covers the pixel of any box.
    button->rect()->sizeDelta = {540, 960};
    button->AddComponent<engine::Image>();
    Step();
    EXPECT_EQ(PointerRaycaster::Raycast(Pixel(near)), button);
    // WorldRaycast passes over widgets and still finds the box behind the button, while Raycast
    // lets the widget win.
    EXPECT_EQ(PointerRaycaster::WorldRaycast(Pixel(near)), near);
}

TEST_F(WorldPointer, HoverGivesOneEnterAndOneExitPerObjectAndADownAfterTheEnter) {
    near->AddComponent<Hoverer>();
    far->AddComponent<Hoverer>();
    PointerRaycaster::PointerMove(Pixel(near), engine::kMousePointer);
    PointerRaycaster::PointerMove(Pixel(near) + glm::vec2(2, 2), engine::kMousePointer);  // still on it
    Step();
    EXPECT_EQ(Input::hovered(), near);
    PointerRaycaster::PointerMove(Pixel(far), engine::kMousePointer);
    Step();
    // The knob is the far box's child without handlers of its own: the far box stays hovered.
    PointerRaycaster::PointerMove(glm::vec2(camera->WorldToScreenPoint({6, 2.6f, 50})), engine::kMousePointer);
    // The move before this one aims at height 2.6, above the far box's top at 1 and inside the
    // knob. The hit therefore passes from the knob up to the parent that has handlers, and neither
    // that move nor this press gives another enter.
    PointerRaycaster::PointerDown(Pixel(far), engine::kMousePointer);
    Step();
    // Empty sky, so the hover ends with an exit and no new enter.
    PointerRaycaster::PointerMove({270, 900}, engine::kMousePointer);
    Step();
    EXPECT_THAT(heard, ElementsAre("Near enter -1", "Near exit -1", "Far enter -1", "Far down -1", "Far exit -1"));
    EXPECT_EQ(Input::hovered(), nullptr);
}

TEST_F(WorldPointer, AFingerEntersWhereItTouchesAndLeavesWhenLifted) {
    near->AddComponent<Hoverer>();
    // No move comes first: a finger is nowhere before it touches, so the press itself has to
    // produce the enter ahead of the down.
    PointerRaycaster::PointerDown(Pixel(near), 0);
    Step();
    EXPECT_THAT(heard, ElementsAre("Near enter 0", "Near down 0"));
    PointerRaycaster::PointerUp(Pixel(near), 0);
    Step();
    EXPECT_THAT(heard, ElementsAre("Near enter 0", "Near down 0", "Near exit 0"));
    // Hover is kept per pointer id, so finger 0 is asked for by its number.
    EXPECT_EQ(Input::hovered(0), nullptr);

    heard.clear();
    // The same press and lift with the mouse gives no exit, because a mouse still has a position
    // after its button is released.
    PointerRaycaster::PointerDown(Pixel(near), engine::kMousePointer);
    PointerRaycaster::PointerUp(Pixel(near), engine::kMousePointer);
    Step();
    EXPECT_THAT(heard, ElementsAre("Near enter -1", "Near down -1")) << "the mouse stays over it";
}

TEST_F(WorldPointer, AHoveredObjectSwitchedOffHearsNothingMore) {
    near->AddComponent<Hoverer>();
    PointerRaycaster::PointerMove(Pixel(near), engine::kMousePointer);
    Step();
    heard.clear();
    // Switched off while still hovered. Moving the pointer to nothing would otherwise owe it an
    // exit, but an inactive object is not told.
    near->SetActive(false);
    Input::PointerMove(nullptr);
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
