#pragma once

#include <memory>

namespace ZUV {

/// A piece of UI that the ordered views manager shows or hides. The manager holds views
/// weakly: a view's handle reads as gone once the view has been destroyed.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;

    /// The view must show (true) or hide itself.
    virtual void OnVisibilityChanged(bool visible) = 0;

    /// A weak handle to this view; it expires when the view is destroyed.
    std::weak_ptr<IOrderedView> weak_view() { return self_; }

protected:
    IOrderedView() = default;
    // A copy is another view with a handle of its own.
    IOrderedView(const IOrderedView&) {}
    IOrderedView& operator=(const IOrderedView&) { return *this; }

private:
    // Owns nothing; it only marks the view's lifetime for weak handles.
    std::shared_ptr<IOrderedView> self_{this, [](IOrderedView*) {}};
};

}  // namespace ZUV
