/*
 * Maintains a list of views sorted from the highest order down and tells each view when its
 * visibility changes. Adding, removing and advert events edit the shared state first; Refresh then
 * compares what each view should be with what it was last told. Callbacks run foreign code that
 * may re-enter the manager, so entries are looked up again around each call instead of keeping
 * iterators. Expired entries are dropped before the list is relied on for a change or a query.
 */
#include "ui_services/OrderedViewsManager.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <typeinfo>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/TypeName.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV {
namespace {

// Compares ownership instead of locking, so it also works for a view that has already been
// destroyed.
bool SameView(const std::weak_ptr<IOrderedView>& a, const std::weak_ptr<IOrderedView>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

OrderedViewsManager::State& OrderedViewsManager::state() {
    // An advert may already be on screen when the manager is first used.
    return engine::Context::Of<State>([] {
        ADS::AdsInterop::add_OnFullscreenAdVisibilityChanged(&OrderedViewsManager::OnFullscreenAdVisibilityChanged);
        return State{.nodes = {}, .global_visible = !ADS::AdsInterop::isFullscreenAdVisible()};
    });
}

// Lost entries are not dropped here, so the returned node's view may have expired; lock it before
// use.
const OrderedViewsManager::ViewNode* OrderedViewsManager::topNode() {
    const auto& nodes = state().nodes;
    return nodes.empty() ? nullptr : &nodes.front();
}

const OrderedViewsManager::ViewNode* OrderedViewsManager::lowestNode() {
    const auto& nodes = state().nodes;
    return nodes.empty() ? nullptr : &nodes.back();
}

bool OrderedViewsManager::DropLost(State& s) {
    bool topDropped = false;
    for (auto it = s.nodes.begin(); it != s.nodes.end();) {
        if (!it->value.expired()) {
            ++it;
            continue;
        }
        engine::Log::Warning("Ordered Views: The view with order " + std::to_string(it->order) +
                             " was removed from memory before `this.RemoveView()` was called.\n"
                             "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.");
        // Tested before the erase, which invalidates `it`. With orders 5, 3, 1 and the first two
        // lost, 3 has become the front by the time it is reached, so it counts as a top as well.
        topDropped |= it == s.nodes.begin();
        it = s.nodes.erase(it);
    }
    return topDropped;
}

std::list<OrderedViewsManager::ViewNode>::iterator OrderedViewsManager::Find(State& s,
                                                                              const std::weak_ptr<IOrderedView>& view) {
    return std::find_if(s.nodes.begin(), s.nodes.end(), [&](const ViewNode& n) { return SameView(n.value, view); });
}

int OrderedViewsManager::NextOrder(const State& s) {
    if (s.nodes.empty()) return 1;
    const int top = s.nodes.front().order;
    // At the largest int the order stays put instead of overflowing; the new view then shares the
    // top order and is shown along with it.
    return top == std::numeric_limits<int>::max() ? top : top + 1;
}

bool OrderedViewsManager::TryVisibilityChange(const std::weak_ptr<IOrderedView>& view, bool visible) {
    // The lock keeps the view alive until its callback returns, even if the callback releases the
    // last other owner.
    const auto target = view.lock();
    if (!target) return false;
    try {
        target->OnVisibilityChanged(visible);
        return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "Ordered View");
    } catch (...) {
        Utils::LogCurrentException("Ordered View");
    }
    return false;
}

void OrderedViewsManager::Refresh(bool simple) {
    State& s = state();
    // Views are told after the walk, so that they may add or remove views meanwhile.
    bool settled = false;
    while (!settled) {
        DropLost(s);
        if (s.nodes.empty()) return;
        // All views that share the front's order are shown: with orders 5, 5, 3 both fives are
        // visible and the 3 is hidden.
        const int visibleOrder = s.nodes.front().order;
        std::vector<Change> changes;
        for (ViewNode& node : s.nodes) {
            const bool show = s.global_visible && node.order == visibleOrder;
            if (!simple && show == node.visible) continue;
            // Recorded before the view is told, so that a nested Refresh sees the decision and
            // Apply can recognise a change that has been overruled.
            node.visible = show;
            changes.push_back({node.value, show});
        }
        settled = Apply(s, changes);
        // A repeat follows only when a view to be shown failed and is no longer listed. It tells
        // just the differences, so a forced refresh does not notify everyone twice.
        simple = false;
    }
}

bool OrderedViewsManager::Apply(State& s, const std::vector<Change>& changes) {
    bool settled = true;
    for (const Change& change : changes) {
        auto node = Find(s, change.view);
        // A walk started by a view meanwhile has already decided this one.
        if (node == s.nodes.end() || node->visible != change.visible) continue;
        if (TryVisibilityChange(change.view, change.visible)) continue;
        // Searched again because the callback may have removed its own entry before failing, which
        // would leave the earlier iterator dangling.
        node = Find(s, change.view);
        if (node != s.nodes.end()) s.nodes.erase(node);
        // A failed view that was to be shown may have been the last of the top order.
        if (change.visible) settled = false;
    }
    return settled;
}

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
    if (!view) {
        engine::Log::Error("Ordered Views: You trying add is NULL");
        return;
    }
    State& s = state();
    bool topChanged = DropLost(s);
    const auto existing = Find(s, view->weak_view());
    if (existing != s.nodes.end()) {
        // Order 0 leaves a view alone if it already shares the top order. With a top of 5, a view
        // at 5 stays there, while one at 3 is moved to 6.
        const bool unchanged = order == 0 ? existing->order == s.nodes.front().order : existing->order == order;
        if (unchanged) {
            if (topChanged) Refresh();
            return;
        }
        // Remembers that the top left its place, in case it is reinserted lower. Moving A from 5
        // to 1 above B at 3 puts A last, and the final Refresh in Insert then shows B.
        topChanged |= existing == s.nodes.begin();
        s.nodes.erase(existing);
    }
    Insert(s, *view, order, topChanged);
}

void OrderedViewsManager::Insert(State& s, IOrderedView& view, int order, bool topChanged) {
    const int effective = order == 0 ? NextOrder(s) : order;
    // Above the highest entry of lower or equal order, so above older entries of equal order.
    const auto above =
        std::find_if(s.nodes.begin(), s.nodes.end(), [&](const ViewNode& n) { return n.order <= effective; });
    const auto node = s.nodes.insert(above, ViewNode{view.weak_view(), effective});
    // As the new front, the entry may change which order is visible, so a full walk decides; views
    // sharing its order stay shown.
    if (node == s.nodes.begin()) {
        Refresh();
        return;
    }
    const ViewNode& top = s.nodes.front();
    const auto topView = top.value.lock();  // live: lost entries were dropped before
    const IOrderedView& topObject = *topView;
    engine::Log::Info(
        "Ordered Views: You added new View with low order and call hide.\nYour order: " + std::to_string(effective) +
        " < top order: " + std::to_string(top.order) + " of " + engine::ShortTypeName(typeid(topObject)));
    // Copied out of the node, since the callback below may remove the entry and destroy it.
    const std::weak_ptr<IOrderedView> added = node->value;
    // A new node already starts as not visible, so Refresh would see no change and skip it; the
    // view is told directly instead.
    if (!TryVisibilityChange(added, false)) {
        const auto failed = Find(s, added);
        if (failed != s.nodes.end()) s.nodes.erase(failed);
    }
    if (topChanged) Refresh();
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
    if (!view) {
        engine::Log::Error("Ordered Views: You trying remove is NULL view");
        return;
    }
    State& s = state();
    bool topChanged = DropLost(s);
    const auto node = Find(s, view->weak_view());
    if (node != s.nodes.end()) {
        // Only losing the front can change the visible order. The removed view itself is not told
        // anything, and an unregistered one is ignored.
        topChanged |= node == s.nodes.begin();
        s.nodes.erase(node);
    }
    if (topChanged) Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible) {
    State& s = state();
    // A repeated value ends here, so views are not walked again for the same state.
    if (visible == s.global_visible) return;
    s.global_visible = visible;
    Refresh();
}

void OrderedViewsManager::OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }

bool OrderedViewsManager::IsVisibilityAny() {
    State& s = state();
    // Refresh may drop further views that fail to show, so the answer is worked out only
    // afterwards.
    if (DropLost(s)) Refresh();
    return s.global_visible && !s.nodes.empty();
}

int OrderedViewsManager::GetNextOrder() {
    State& s = state();
    if (DropLost(s)) Refresh();
    return NextOrder(s);
}

}  // namespace ZUV
