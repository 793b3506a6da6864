/*
 * Computes positions and sizes for a group's active child rectangles, in a row, a column or a
 * grid. Each ArrangeChildren collects the children, works in coordinates that run right and down
 * from the group's upper-left corner, and hands the results to Place, which converts them to
 * anchors and offsets. Rows and columns share one algorithm, with axis 0 for x and 1 for y.
 * Nothing is cached between passes, so changed settings take effect at the next one.
 */
#include "engine/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"

namespace engine {
namespace {

// Division rounded up: 7 children at 3 a line need 3 lines. The divisor must be at least 1, which
// the callers ensure with std::max.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

std::vector<UiRect*> LayoutGroup::ActiveChildren() const {
    std::vector<UiRect*> rects;
    for (const auto& child : gameObject().children())
        if (UiRect* rect = child->rect(); rect && child->activeSelf() && !child->isDestroying()) rects.push_back(rect);
    return rects;
}

glm::vec2 LayoutGroup::InnerSize() const {
    const UiRect* own = gameObject().rect();
    const glm::vec2 size = own ? own->rect().size() : glm::vec2(0);
    return glm::max(size - glm::vec2(padding.horizontal(), padding.vertical()), glm::vec2(0));
}

// Reads the anchor's number as row * 3 + column, so it depends on the enum's order: 5 is column 2,
// row 1, giving 1 on x and 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::Place(UiRect& child, glm::vec2 position, glm::vec2 size) {
    // With both anchors on one point, sizeDelta is the whole size. The offset locates the pivot
    // with y up, hence the minus: position (10, 20), size (100, 40) and a centred pivot give (60,
    // -40).
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {position.x + child.pivot.x * size.x, -(position.y + (1 - child.pivot.y) * size.y)};
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    const auto children = ActiveChildren();
    if (children.empty()) return;
    std::vector<glm::vec2> position(children.size()), size(children.size());
    // Children the group does not resize keep these sizes, so they are read before anything is
    // placed.
    for (std::size_t i = 0; i < children.size(); ++i) size[i] = children[i]->rect().size();
    ArrangeMain(position, size);
    ArrangeCross(position, size);
    for (std::size_t i = 0; i < children.size(); ++i) Place(*children[i], position[i], size[i]);
}

// Controlled and expanding children share the length equally; expanding children that keep
// their size share the free length as room around them; others are packed and aligned.
void HorizontalOrVerticalLayoutGroup::ArrangeMain(std::vector<glm::vec2>& position,
                                                  std::vector<glm::vec2>& size) const {
    const int a = mainAxis_;
    const float n = static_cast<float>(size.size());
    const float inner = InnerSize()[a];
    const float gaps = spacing * (n - 1);
    const bool expand = Expands(a);
    if (expand && Controls(a))
        for (auto& s : size) s[a] = std::max(0.0f, (inner - gaps) / n);
    float total = gaps;
    for (const auto& s : size) total += s[a];
    const float free = std::max(0.0f, inner - total);
    const float align = AlignmentOnAxis(a);
    // Room is split around each child by the alignment. With inner length 320, spacing 10 and
    // three expanding children that keep a length of 50, free is 150 and room 50; centred, the
    // first starts 25 past the padding and the second at 135.
    const float room = expand ? free / n : 0;
    float at = (a == 0 ? padding.left : padding.top) + (expand ? 0 : free * align);
    for (std::size_t i = 0; i < size.size(); ++i) {
        position[i][a] = at + room * align;
        at += size[i][a] + room + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeCross(std::vector<glm::vec2>& position,
                                                   std::vector<glm::vec2>& size) const {
    const int a = 1 - mainAxis_;
    const float inner = InnerSize()[a];
    const float start = a == 0 ? padding.left : padding.top;
    const float align = AlignmentOnAxis(a);
    for (std::size_t i = 0; i < size.size(); ++i) {
        // Only expanding and controlling together stretch a child across. One larger than the
        // inner area makes the remainder below negative, so when centred it overhangs both edges
        // equally.
        if (Expands(a) && Controls(a)) size[i][a] = inner;
        position[i][a] = start + (inner - size[i][a]) * align;
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int count) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return {fixed, CeilDiv(count, fixed)};
        case Constraint::FixedRowCount: return {CeilDiv(count, fixed), fixed};
        case Constraint::Flexible: break;
    }
    const glm::vec2 step = cellSize + spacing;
    const glm::vec2 inner = InnerSize();
    glm::ivec2 fit;
    // The last cell needs no gap after it, so one spacing is added first: inner 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing an exact fit. A
    // step of zero or less cannot be divided by, so all children fit on that axis.
    for (int axis = 0; axis < 2; ++axis)
        fit[axis] = step[axis] > 0 ? std::max(1, static_cast<int>(std::floor((inner[axis] + spacing[axis] + 0.001f) / step[axis])))
                                   : count;
    return fit;
}

// The block of used cells is aligned in the inner area; children beyond the rows (or
// columns) that fit continue past its edge.
void GridLayoutGroup::ArrangeChildren() {
    const auto children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const glm::ivec2 fit = CellCounts(count);
    const int main = startAxis == Axis::Horizontal ? 0 : 1;
    const int perLine = std::max(1, fit[main]);
    glm::ivec2 used;
    // Sizes the block by the cells really filled, so alignment ignores empty lines. For 7 children
    // filling rows with a fit of 3 by 2, used is 3 by 2 and the seventh child lands in row 2,
    // outside the block.
    used[main] = std::clamp(perLine, 1, count);
    used[1 - main] = std::clamp(fit[1 - main], 1, CeilDiv(count, perLine));
    const glm::vec2 required = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    const glm::vec2 alignment(AlignmentOnAxis(0), AlignmentOnAxis(1));
    const glm::vec2 start = glm::vec2(padding.left, padding.top) + (InnerSize() - required) * alignment;
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell;
        cell[main] = i % perLine;
        cell[1 - main] = i / perLine;
        // Odd corner numbers are the right-hand ones and the upper half of the range the lower
        // ones, so the order of Corner matters here. Mirroring is within the used block.
        if (corner % 2 == 1) cell.x = used.x - 1 - cell.x;
        if (corner / 2 == 1) cell.y = used.y - 1 - cell.y;
        Place(*children[i], start + glm::vec2(cell) * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine
