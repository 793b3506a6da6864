#pragma once

#include <list>
#include <memory>
#include <vector>

#include "ui_services/IOrderedView.hpp"

namespace ZUV {

/// Keeps the registered views in one list by order and shows only the views of the highest
/// order; while a full-screen advert is on screen every view is hidden. Views are held
/// weakly; one destroyed without RemoveView is dropped with a warning. Class-level; main
/// thread only. Views may add or remove views while they are told their visibility.
class OrderedViewsManager {
public:
    /// One registration.
    struct ViewNode {
        std::weak_ptr<IOrderedView> value;
        int order = 0;
        bool visible = false;  ///< the state last told to the view
    };

    /// Registers `view`, or moves it to `order`; 0 means one above the current top order.
    /// Among equal orders the view added last is higher. A view below the top is hidden at once.
    static void AddView(IOrderedView* view, int order);
    /// Unregisters `view`; the next order becomes visible when it was the top.
    static void RemoveView(IOrderedView* view);
    /// Tells every view whether it is shown: the views of the highest order while views are
    /// globally visible, none otherwise. `simple` tells every view again, changed or not.
    static void Refresh(bool simple = false);
    /// Shows (true) or hides all views as a whole.
    static void SetVisibility(bool visible);
    /// Hides all views while a full-screen advert is on screen.
    static void OnFullscreenAdVisibilityChanged(bool adVisible);
    /// Views are globally visible and at least one is registered.
    static bool IsVisibilityAny();
    /// The top order + 1, or 1 when no view is registered.
    static int GetNextOrder();

    /// The highest registration, or null; good until the next AddView or RemoveView.
    static const ViewNode* topNode();
    /// The lowest registration, or null; good until the next AddView or RemoveView.
    static const ViewNode* lowestNode();

private:
    struct State {
        std::list<ViewNode> nodes;  // from the top down
        bool global_visible = true;
    };
    struct Change {
        std::weak_ptr<IOrderedView> view;
        bool visible;
    };

    static State& state();
    /// Drops the registrations of destroyed views; true when the top was among them.
    static bool DropLost(State& s);
    static std::list<ViewNode>::iterator Find(State& s, const std::weak_ptr<IOrderedView>& view);
    static int NextOrder(const State& s);
    static void Insert(State& s, IOrderedView& view, int order, bool topChanged);
    /// Tells the view; false when it is gone or throws.
    static bool TryVisibilityChange(const std::weak_ptr<IOrderedView>& view, bool visible);
    /// Tells the changes of one walk; false when a view to be shown failed and was dropped.
    static bool Apply(State& s, const std::vector<Change>& changes);
};

}  // namespace ZUV
