/*
 * Checks the boxes that row, column and grid groups give their children. MakeGroup() builds a
 * group with its children and remembers them, the tests set the group's options and arrange it,
 * and Boxes() reads the result back as distances from the group's upper-left corner. That common
 * form lets expected values be written as plain numbers whatever the pivots are. Arranging happens
 * either by a direct call or as part of a frame.
 */
#include <vector>

#include "engine/LayoutGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;
using engine::TextAnchor;
using engine::UiRect;
using ::testing::Pointwise;

/// A child's box measured from its parent's upper-left corner, y down: {left, top, width, height}.
glm::vec4 Box(const UiRect& child) {
    const engine::Rect parent = child.parentRect();
    const engine::Rect own = child.rect();
    // The local position places the child's pivot in the parent's space, and the child's own rect
    // is measured from that pivot, so adding the two gives the edges in the parent's space.
    const glm::vec2 pivot(child.localPosition());
    // Rects have y pointing up, so the top distance is the parent's yMax minus the child's upper
    // edge.
    return {pivot.x + own.xMin() - parent.xMin(), parent.yMax() - (pivot.y + own.yMax()), own.width, own.height};
}

MATCHER(BoxNear, "") {
    // All four components must agree to within 0.001, an absolute tolerance that absorbs float
    // rounding in thirds and halves.
    return glm::all(glm::lessThan(glm::abs(std::get<0>(arg) - std::get<1>(arg)), glm::vec4(1e-3f)));
}

class LayoutGroupTest : public zuv::test::EngineFixture {
protected:
    /// A group of `size` with children of the given sizes (pivots vary to show they do not matter).
    template <typename G>
    G* MakeGroup(glm::vec2 size, const std::vector<glm::vec2>& childSizes) {
        auto* object = SceneObject::CreateUI("Group");
        object->rect()->sizeDelta = size;
        for (std::size_t i = 0; i < childSizes.size(); ++i) {
            UiRect* child = SceneObject::CreateUI("Child" + std::to_string(i), &object->transform())->rect();
            child->sizeDelta = childSizes[i];
            child->pivot = i % 2 ? glm::vec2(0, 0) : glm::vec2(0.5f, 1);
            // Pointers pile up over calls, so a test that builds several groups has to clear
            // children before each one.
            children.push_back(child);
        }
        // The group component is added last, when the children already exist with their sizes and
        // pivots.
        return object->AddComponent<G>();
    }
    std::vector<glm::vec4> Boxes() const {
        std::vector<glm::vec4> boxes;
        for (const UiRect* child : children) boxes.push_back(Box(*child));
        return boxes;
    }
    std::vector<UiRect*> children;
};

struct LineCase {
    const char* what;
    bool vertical;
    bool control, expand;
    TextAnchor alignment;
    std::vector<glm::vec4> boxes;
};

// In the packed row the content is 40 + 10 + 60 = 110 wide, which leaves 160 of 270 free. Centring
// puts half of that in front: 10 + 80 = 90, then 90 + 40 + 10 = 140. Lower right puts all of it in
// front: 10 + 160 = 170. Across the row each child is placed by itself, so the tops are 5 + (80 -
// 20) / 2 = 35 and 5 + (80 - 30) / 2 = 30.
TEST_F(LayoutGroupTest, RowsAndColumnsShareOutTheirSpace) {
    // Group 300 x 100 with padding (left 10, right 20, top 5, bottom 15), spacing 10, children
    // 40 x 20 and 60 x 30: the inner area is 270 x 80.
    const LineCase cases[] = {
        {"row, controlled and expanding: equal shares, full height", false, true, true, TextAnchor::UpperLeft,
         {{10, 5, 130, 80}, {150, 5, 130, 80}}},
        {"row, own sizes, packed and centred", false, false, false, TextAnchor::MiddleCenter,
         {{90, 35, 40, 20}, {140, 30, 60, 30}}},
        {"row, own sizes, packed to the lower right", false, false, false, TextAnchor::LowerRight,
         {{170, 65, 40, 20}, {220, 55, 60, 30}}},
        {"row, own sizes spread over the free room", false, false, true, TextAnchor::UpperLeft,
         {{10, 5, 40, 20}, {140, 5, 60, 30}}},
        {"row, spread and centred in their room", false, false, true, TextAnchor::MiddleCenter,
         {{50, 35, 40, 20}, {180, 30, 60, 30}}},
        {"column, controlled and expanding", true, true, true, TextAnchor::UpperLeft,
         {{10, 5, 270, 35}, {10, 50, 270, 35}}},
        {"column, own sizes, packed in the middle", true, false, false, TextAnchor::MiddleCenter,
         {{125, 15, 40, 20}, {115, 45, 60, 30}}},
    };
    // When controlled, each child gets (270 - 10) / 2 = 130. When only expanding, the 160 free
    // units are split into 80 for each child, giving slots of 120 and 140, so the second slot
    // starts at 10 + 120 + 10 = 140. Centred children then move 40 further into their slots, to 50
    // and 180.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        children.clear();
        // The two branches yield pointers to different classes, so one is cast to the shared base
        // to give the conditional a single type.
        engine::HorizontalOrVerticalLayoutGroup* group =
            c.vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                             MakeGroup<engine::VerticalLayoutGroup>({300, 100}, {{40, 20}, {60, 30}}))
                       : MakeGroup<engine::HorizontalLayoutGroup>({300, 100}, {{40, 20}, {60, 30}});
        group->padding = {10, 20, 5, 15};
        group->spacing = 10;
        group->childAlignment = c.alignment;
        group->childControlWidth = group->childControlHeight = c.control;
        group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
        group->ArrangeChildren();
        EXPECT_THAT(Boxes(), Pointwise(BoxNear(), c.boxes));
        // The first pass may have overwritten the children's sizes and positions. A second pass
        // must reach the same boxes from those results, or layouts would drift from frame to
        // frame.
        group->ArrangeChildren();
        EXPECT_THAT(Boxes(), Pointwise(BoxNear(), c.boxes)) << "arranging again changes nothing";
    }
}

TEST_F(LayoutGroupTest, OnlyActiveChildrenAreArrangedAfterEveryFrame) {
    auto* row = MakeGroup<engine::HorizontalLayoutGroup>({310, 50}, {{10, 10}, {10, 10}, {10, 10}});
    row->spacing = 5;
    // The inactive child takes neither a share nor a gap: the other two get (310 - 5) / 2 = 152.5
    // each, and the second starts at 157.5.
    children[1]->gameObject().SetActive(false);
    Step();
    EXPECT_THAT((std::vector{Box(*children[0]), Box(*children[2])}),
                Pointwise(BoxNear(), std::vector<glm::vec4>{{0, 0, 152.5f, 50}, {157.5f, 0, 152.5f, 50}}));
    children[1]->gameObject().SetActive(true);
    // Step() alone has to pick up the new size and the returned child. Three children now share
    // 110 - 2 * 5 = 100, so they start at 0, 115 / 3 and 230 / 3.
    row->gameObject().rect()->sizeDelta = {110, 50};
    Step();
    EXPECT_THAT(Boxes(), Pointwise(BoxNear(), std::vector<glm::vec4>{{0, 0, 100 / 3.0f, 50},
                                                                     {115 / 3.0f, 0, 100 / 3.0f, 50},
                                                                     {230 / 3.0f, 0, 100 / 3.0f, 50}}));
}

TEST_F(LayoutGroupTest, GridsFillCellsFromTheirStartCorner) {
    using Grid = engine::GridLayoutGroup;
    struct Case {
        const char* what;
        Grid::Constraint constraint;
        Grid::Corner corner;
        Grid::Axis axis;
        TextAnchor alignment;
        std::vector<glm::vec2> cells;  // upper-left corners of the five children
    };
    // Group 340 x 200, padding 5 all round, cells 100 x 50, spacing 10 x 5.
    const Case cases[] = {
        {"two columns, row by row", Grid::Constraint::FixedColumnCount, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft, {{5, 5}, {115, 5}, {5, 60}, {115, 60}, {5, 115}}},
        {"as many columns as fit (3), from the lower right", Grid::Constraint::Flexible, Grid::Corner::LowerRight,
         Grid::Axis::Horizontal, TextAnchor::UpperLeft, {{225, 60}, {115, 60}, {5, 60}, {225, 5}, {115, 5}}},
        {"two rows, column by column, centred", Grid::Constraint::FixedRowCount, Grid::Corner::UpperLeft,
         Grid::Axis::Vertical, TextAnchor::MiddleCenter, {{10, 47.5f}, {10, 102.5f}, {120, 47.5f}, {120, 102.5f}, {230, 47.5f}}},
    };
    // A step to the next column is 100 + 10 = 110 and to the next row 50 + 5 = 55. In the flexible
    // case three columns need 320 of the 330 inner units. In the centred case the block is 320 x
    // 105 within 330 x 190, so it starts at 5 + 5 = 10 and 5 + 42.5 = 47.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        children.clear();
        // The children start at 20 x 20, so the expected 100 x 50 shows that the cell size
        // replaces their own.
        auto* grid = MakeGroup<Grid>({340, 200}, std::vector<glm::vec2>(5, {20, 20}));
        grid->padding = {5, 5, 5, 5};
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        grid->constraint = c.constraint;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        grid->ArrangeChildren();
        std::vector<glm::vec4> expected;
        for (glm::vec2 corner : c.cells) expected.emplace_back(corner, 100, 50);
        EXPECT_THAT(Boxes(), Pointwise(BoxNear(), expected));
    }
}

}  // namespace
