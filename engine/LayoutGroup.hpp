#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Rect.hpp"
#include "engine/RectOffset.hpp"
#include "engine/TextAnchor.hpp"

namespace engine {

class UiRect;

/// Base of the layouts that place the UI rectangles of their active children inside their own
/// rectangle less `padding`. They arrange after every frame's updates, and on demand.
/// Arranged children are anchored at the group's upper-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    /// Where children that do not fill the space sit in it.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children now.
    virtual void ArrangeChildren() = 0;
    void LateUpdate() override { ArrangeChildren(); }

protected:
    LayoutGroup() = default;

    /// The rectangles of the active children, in child order.
    std::vector<UiRect*> ActiveChildren() const;
    /// The group's size less the padding (never negative).
    glm::vec2 InnerSize() const;
    /// 0, 0.5 or 1: how far along `axis` (0: left to right, 1: top to bottom) children align.
    float AlignmentOnAxis(int axis) const;
    /// Puts `child` at `position` from the group's upper-left corner (x right, y down) with `size`.
    static void Place(UiRect& child, glm::vec2 position, glm::vec2 size);
};

/// Lays children out in one row or column; the shared part of the two.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Between neighbouring children.
    float spacing = 0;
    /// Children share out the free space (their sizes grow when the group also controls them).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// The group may set the children's sizes; otherwise they keep their own.
    bool childControlWidth = true;
    bool childControlHeight = true;

    void ArrangeChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    /// The children's sizes and positions along the row or column.
    void ArrangeMain(std::vector<glm::vec2>& position, std::vector<glm::vec2>& size) const;
    /// Their sizes and positions across it.
    void ArrangeCross(std::vector<glm::vec2>& position, std::vector<glm::vec2>& size) const;

    int mainAxis_;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

/// Children one under another, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

/// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    ENGINE_NESTED_ENUM(Corner, int, UpperLeft, UpperRight, LowerLeft, LowerRight)
    ENGINE_NESTED_ENUM(Axis, int, Horizontal, Vertical)
    /// How many columns or rows: as many as fit, or a fixed count.
    ENGINE_NESTED_ENUM(Constraint, int, Flexible, FixedColumnCount, FixedRowCount)

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    /// Fill a row (Horizontal) or a column (Vertical) before the next.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    /// The columns or rows of a fixed constraint (at least 1).
    int constraintCount = 2;

    void ArrangeChildren() override;

private:
    /// Columns and rows for `count` children.
    glm::ivec2 CellCounts(int count) const;
};

}  // namespace engine
