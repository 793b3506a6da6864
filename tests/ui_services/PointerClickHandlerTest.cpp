#include <vector>

#include "engine/Button.hpp"
#include "engine/ContentReader.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/PointerClickHandler.hpp"

namespace {

using engine::SceneObject;
using ZUV::PointerClickHandler;

class PointerClickHandlerTest : public zuv::test::FrameworkFixture {
protected:
    /// Records the clicked object.
    PointerClickHandler::ClickEvent::Handler Recorder() { return {this, &PointerClickHandlerTest::Heard}; }
    void Heard(const engine::PointerEventData& event) { heard.push_back(event.target.get()); }
    // Kept in click order and used only to compare identities and to count.
    std::vector<SceneObject*> heard;
};

TEST_F(PointerClickHandlerTest, ClicksOnTheObjectOrItsChildrenAreRelayed) {
    // Stored scenes may name it by its older name.
    SceneObject* relay = engine::ContentReader::BuildObject(
        nlohmann::json::parse(R"({"name": "Blocker", "children": [{"name": "Icon"}],
            "components": [{"type": "Linker.PointerClickHandler"}]})"),
        "relay.json", nullptr);
    auto* handler = relay->GetComponent<PointerClickHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->selectable);
    EXPECT_EQ(handler->OnClick(Recorder()), handler) << "for chaining";
    SceneObject* icon = &relay->transform().GetChild(0)->gameObject();
    Click(icon);
    Step();
    EXPECT_EQ(heard, std::vector<SceneObject*>{icon}) << "told what was clicked";
}

TEST_F(PointerClickHandlerTest, AControlOnTheSameObjectDecidesWhetherAClickCounts) {
    auto* object = SceneObject::CreateUI("Button");
    auto* button = object->AddComponent<engine::Button>();
    int presses = 0;
    button->onClick.AddListener([&] { ++presses; });
    // Added after the button, because the handler looks for a control on its object when it is
    // created.
    auto* handler = object->AddComponent<PointerClickHandler>();
    ASSERT_EQ(handler->selectable, button) << "found on creation";
    handler->OnClick(Recorder());

    Click(object);
    Step();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(presses, 1) << "the button hears the same click";
    button->interactable = false;
    Click(object);
    Step();
    button->interactable = true;
    // The button itself is interactable again, so this click is blocked by the group alone.
    object->AddComponent<engine::OpacityGroup>()->interactable = false;
    Click(object);
    Step();
    EXPECT_EQ(heard.size(), 1u) << "ignored while the control is not interactable";
    EXPECT_EQ(presses, 1);
}

TEST_F(PointerClickHandlerTest, AThrowingSubscriberIsDroppedAndTheOthersHear) {
    auto* handler = SceneObject::CreateUI("Relay")->AddComponent<PointerClickHandler>();
    // Subscribed first, so its throw comes before the recorder's turn.
    handler->OnClick([](const engine::PointerEventData&) { throw std::runtime_error("gone"); })
        ->OnClick(Recorder());
    Click(&handler->gameObject());
    Step();
    Click(&handler->gameObject());
    Step();
    // The recorder heard both clicks, while the failure was logged once: the thrower was gone by
    // the second click.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(CountLog("gone"), 1);
}

}  // namespace
