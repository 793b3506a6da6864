#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Object.hpp"
#include "engine/UiRect.hpp"

namespace engine {

class Scrollbar;

/// Whether a scroll view's bar is always shown or only while the content does not fit.
ENGINE_ENUM(ScrollbarVisibility, int, Permanent, AutoHide)

/// A view that shows part of a larger content rectangle and moves the content to scroll.
/// Normalized positions run from 0 (left or bottom edge of the content in view) to 1
/// (right or top edge).
class ScrollArea final : public Component {
public:
    /// The scrolled rectangle, a child of the viewport.
    Ref<UiRect> content;
    /// The visible window; none means the scroll area's own rectangle.
    Ref<UiRect> viewport;
    /// The player may scroll sideways.
    bool horizontal = true;
    /// The player may scroll up and down.
    bool vertical = true;
    /// The bar that shows and sets the vertical position: its handle spans the share of the
    /// content in view, and dragging it scrolls.
    Ref<Scrollbar> verticalScrollbar;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;

    /// (horizontal, vertical) normalized position. On an axis where the content fits in the
    /// view it reads 0 or 1 by which edge the content is beyond.
    glm::vec2 normalizedPosition() const;
    /// Moves the content so it reads `position`, clamped to [0, 1]; an axis where the content
    /// fits is left alone.
    void set_normalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float value) { SetAxis(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float value) { SetAxis(1, value); }

    /// A bar moved since the last frame scrolls the content; then the bar follows the content.
    void LateUpdate() override;

private:
    const UiRect* View() const;
    /// The content's rectangle in the view's local space.
    Rect ContentInView() const;
    void SetAxis(int axis, float value);

    /// The bar's value as this view last set it.
    std::optional<float> barValue_;
};

}  // namespace engine
