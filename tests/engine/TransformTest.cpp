/*
 * Checks how transforms compose down a hierarchy, how reparenting and sibling moves change it, and
 * how UI rects turn anchors, pivot and offsets into sizes and positions. The 3D tests share one
 * parent that is moved, turned and scaled, with a child one unit along its z axis, so a wrong
 * order of operations gives a visibly different point.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;

// Compares by component within 0.0001, because rotations by 90 degrees leave small float residues
// that exact equality would reject.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class Transforms : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = SceneObject::Create("Parent");
        parent->transform().set_position({10, 0, 0});
        parent->transform().set_localEulerAngles({0, 90, 0});
        parent->transform().set_localScale({2, 2, 2});
        child = SceneObject::Create("Child", &parent->transform());
        child->transform().set_localPosition({0, 0, 1});
    }
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
};

TEST_F(Transforms, WorldPlacementComposesParentPositionRotationAndScale) {
    auto& t = child->transform();
    EXPECT_TRUE(Near(t.position(), {12, 0, 0})) << "scaled by 2, then turned 90 degrees about y";
    EXPECT_TRUE(Near(t.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    // Setting a world position runs the chain backwards: subtracting the parent's gives (0, 4, 0),
    // the turn about y leaves that alone, and dividing by 2 gives (0, 2, 0).
    t.set_position({10, 4, 0});
    EXPECT_TRUE(Near(t.localPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(Near(engine::QuatToEuler(engine::EulerToQuat({30, 40, 50})), {30, 40, 50}));
}

TEST_F(Transforms, SetParentKeepsOrDropsWorldPlacement) {
    auto* other = SceneObject::Create("Other");
    other->transform().set_position({0, 5, 0});
    // Keeping the world placement rewrites the local values: (12, 0, 0) seen from (0, 5, 0) is
    // (12, -5, 0), which the next SetParent then carries over unchanged.
    child->transform().SetParent(&other->transform(), true);
    EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 2, 2}));
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_TRUE(Near(child->transform().localPosition(), {12, -5, 0})) << "local values kept";
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->parent(), nullptr) << "a cycle is refused";
}

TEST_F(Transforms, SiblingOrder) {
    auto* b = SceneObject::Create("B", &parent->transform());
    auto* c = SceneObject::Create("C", &parent->transform());
    EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
    // The order goes from Child, B, C to C, Child, B, and after SetAsLastSibling below to C, B,
    // Child.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &c->transform());
    EXPECT_EQ(child->transform().GetSiblingIndex(), 1);
    child->transform().SetAsLastSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    // An index past the end gives null instead of throwing.
    EXPECT_EQ(parent->transform().GetChild(5), nullptr);
}

TEST_F(Transforms, UiRectAnchorsPivotAndOffsets) {
    auto* panel = SceneObject::CreateUI("Panel");
    auto* r = panel->rect();
    r->sizeDelta = {200, 100};
    auto* item = SceneObject::CreateUI("Item", &panel->transform());
    auto* ir = item->rect();
    ir->anchorMin = {0, 0};
    ir->anchorMax = {1, 1};
    // With stretched anchors, sizeDelta is added to the parent's size: 200 - 20 = 180 and 100 - 10
    // = 90.
    ir->sizeDelta = {-20, -10};  // 10 and 5 inside each edge
    EXPECT_FLOAT_EQ(ir->rect().width, 180);
    EXPECT_FLOAT_EQ(ir->rect().height, 90);
    ir->pivot = {0, 0};
    EXPECT_FLOAT_EQ(ir->rect().x, 0);
    EXPECT_EQ(ir->offsetMin(), glm::vec2(0, 0));
    ir->set_offsetMin({10, 5});
    ir->set_offsetMax({-10, -5});
    EXPECT_EQ(ir->sizeDelta, glm::vec2(-20, -10));
    EXPECT_EQ(ir->anchoredPosition, glm::vec2(10, 5));
    // Local position is measured from the panel's central pivot, so its lower-left corner is
    // (-100, -50); adding (10, 5) gives (-90, -45). Setting it to zero below reverses this and
    // gives (100, 50).
    EXPECT_TRUE(Near(ir->localPosition(), {-90, -45, 0})) << "pivot at the lower-left anchor plus offset";
    ir->set_localPosition({0, 0, 0});
    EXPECT_EQ(ir->anchoredPosition, glm::vec2(100, 50));
}

}  // namespace
