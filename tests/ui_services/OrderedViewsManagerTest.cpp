#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/OrderedViewsManager.hpp"

namespace zuvtest {

// Records what it is told; may throw or run an action when told.
struct View : ZUV::IOrderedView {
    void OnVisibilityChanged(bool visible) override {
        // Recorded before the throw and before the action, so the call is on record even when the
        // view fails, and nested calls appear in the order they were made.
        told.push_back(visible);
        if (visible && throwOnShow) throw std::runtime_error("broken view");
        if (onTold) onTold(visible);
    }
    std::vector<bool> told;
    bool throwOnShow = false;
    // May call the manager again from inside its own notification.
    std::function<void(bool)> onTold;
};

}  // namespace zuvtest

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZUV::OrderedViewsManager;
using zuvtest::View;

class OrderedViewsManagerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
    static ZUV::IOrderedView* Top() {
        const auto* node = OrderedViewsManager::topNode();
        return node ? node->value.lock().get() : nullptr;
    }
    View a, b, c;
};

// Order 0 asks for the next free order on top: `a` gets 1 and `b` gets 2, after which the next is
// 3.
TEST_F(OrderedViewsManagerTest, OnlyTheTopOrderIsShownAndRemovingItShowsTheNext) {
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 1);
    OrderedViewsManager::AddView(&a, 0);
    OrderedViewsManager::AddView(&b, 0);
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 2);
    EXPECT_EQ(OrderedViewsManager::lowestNode()->order, 1);
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 3);
    EXPECT_THAT(a.told, ElementsAre(true, false));
    EXPECT_THAT(b.told, ElementsAre(true));

    OrderedViewsManager::RemoveView(&b);
    EXPECT_THAT(a.told, ElementsAre(true, false, true));
    // A removed view is not told that it is hidden; only the view that takes its place hears
    // something.
    EXPECT_THAT(b.told, ElementsAre(true));
    OrderedViewsManager::RemoveView(&a);
    EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
}

TEST_F(OrderedViewsManagerTest, AViewBelowTheTopIsHiddenAtOnceWithALogLine) {
    OrderedViewsManager::AddView(&a, 3);
    OrderedViewsManager::AddView(&b, 1);
    // Told to hide although it was never shown, because a view may have been visible by itself
    // before it was added.
    EXPECT_THAT(b.told, ElementsAre(false));
    EXPECT_EQ(CountLog("Ordered Views: You added new View with low order and call hide.\nYour order: 1 < top order: 3 of "
                       "View"),
              1);
    // A view of lower order than everything goes to the bottom.
    EXPECT_EQ(OrderedViewsManager::lowestNode()->value.lock().get(), &b);
}

// `b` is not told again when `c` joins it at order 5. Being the latest decides only which of them
// is the top node.
TEST_F(OrderedViewsManagerTest, ViewsOfTheSameTopOrderAreShownTogetherAndTheLatestIsHighest) {
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 5);
    OrderedViewsManager::AddView(&c, 5);
    EXPECT_EQ(Top(), &c);
    EXPECT_THAT(a.told, ElementsAre(true, false));
    EXPECT_THAT(b.told, ElementsAre(true));
    EXPECT_THAT(c.told, ElementsAre(true));
}

TEST_F(OrderedViewsManagerTest, AFullscreenAdvertHidesEveryViewUntilItCloses) {
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 2);
    OrderedViewsManager::AddView(&c, 2);
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
    // Both views of the top order are hidden. `a` was hidden already and is not told a second
    // time.
    EXPECT_THAT(b.told, ElementsAre(true, false));
    EXPECT_THAT(c.told, ElementsAre(true, false));

    OrderedViewsManager::AddView(&a, 9);  // moves it to the top, still hidden
    EXPECT_THAT(a.told, ElementsAre(true, false));

    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    // Closing twice must not repeat the calls; the lists below would show a second `true`.
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_TRUE(OrderedViewsManager::IsVisibilityAny());
    // Only the order that is highest now comes back: `a` at 9. `b` and `c` at 2 stay hidden
    // although they were showing when the advert opened.
    EXPECT_THAT(a.told, ElementsAre(true, false, true));
    EXPECT_THAT(b.told, ElementsAre(true, false));
}

// The manager hears of adverts only from its first use on, so it must start from the current state.
TEST_F(OrderedViewsManagerTest, AnAdvertAlreadyOnScreenAtTheFirstUseHidesTheFirstViews) {
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
    OrderedViewsManager::AddView(&a, 1);
    // Order 0 resolves to 2, above `a`. While the advert is up neither view is told anything, as
    // neither has been shown.
    OrderedViewsManager::AddView(&b, 0);
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
    EXPECT_THAT(a.told, IsEmpty());
    EXPECT_THAT(b.told, IsEmpty());

    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_THAT(a.told, IsEmpty());
    // When the advert closes, `b` is shown and `a` still hears nothing, because its state never
    // changed.
    EXPECT_THAT(b.told, ElementsAre(true));
}

TEST_F(OrderedViewsManagerTest, AddingARegisteredViewAgainMovesItOnlyWhenItsOrderChanges) {
    OrderedViewsManager::AddView(&a, 0);
    OrderedViewsManager::AddView(&b, 0);
    OrderedViewsManager::AddView(&b, 0);  // already on top: nothing
    EXPECT_THAT(b.told, ElementsAre(true));

    // Order 0 means something different for a view that is not on top: it moves above `b`, from 1
    // to 2 + 1 = 3.
    OrderedViewsManager::AddView(&a, 0);  // the lower view goes to the top
    EXPECT_EQ(Top(), &a);
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 3);
    EXPECT_THAT(a.told, ElementsAre(true, false, true));
    EXPECT_THAT(b.told, ElementsAre(true, false));

    // An explicit order below the other view's 2 hands the top to `b`, so each of them is told
    // once.
    OrderedViewsManager::AddView(&a, 1);  // the top view moves down: the other one is shown
    EXPECT_EQ(Top(), &b);
    EXPECT_THAT(a.told, ElementsAre(true, false, true, false));
    EXPECT_THAT(b.told, ElementsAre(true, false, true));

    // Registered once: one removal unregisters it.
    OrderedViewsManager::RemoveView(&b);
    EXPECT_EQ(Top(), &a);
    OrderedViewsManager::RemoveView(&a);
    EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
}

TEST_F(OrderedViewsManagerTest, ADestroyedViewIsDroppedWithAWarningAndTheNextOrderShows) {
    OrderedViewsManager::AddView(&a, 1);
    auto lost = std::make_unique<View>();
    OrderedViewsManager::AddView(lost.get(), 2);
    // Destroyed while still registered. The manager finds out only on its next refresh, which the
    // following AddView causes.
    lost.reset();

    // Negative orders are accepted and sort below the rest, so `b` is told to hide.
    OrderedViewsManager::AddView(&b, -5);
    EXPECT_EQ(CountLog("Ordered Views: The view with order 2 was removed from memory before `this.RemoveView()` was "
                       "called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life cycle."),
              1);
    EXPECT_THAT(a.told, ElementsAre(true, false, true));
    EXPECT_THAT(b.told, ElementsAre(false));
    // The lost view's order 2 is free again: the top is `a` with 1, so the next is 2.
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 2);
}

TEST_F(OrderedViewsManagerTest, AViewThatThrowsIsDroppedAndTheOthersStillRefresh) {
    OrderedViewsManager::AddView(&a, 1);
    b.throwOnShow = true;
    // `a` is hidden first, then `b` throws on being shown and is dropped, so `a` is shown again.
    // That accounts for the three entries in its list.
    OrderedViewsManager::AddView(&b, 2);
    EXPECT_EQ(CountLog("Ordered View"), 1);
    EXPECT_EQ(CountLog("broken view"), 1);
    EXPECT_EQ(Top(), &a);
    EXPECT_THAT(a.told, ElementsAre(true, false, true));
}

// A null view is logged as an error and leaves the list untouched; nothing is thrown.
TEST_F(OrderedViewsManagerTest, MissingViewsAreRefusedWithAnError) {
    OrderedViewsManager::AddView(nullptr, 1);
    OrderedViewsManager::RemoveView(nullptr);
    EXPECT_EQ(CountLog("Ordered Views: You trying add is NULL"), 1);
    EXPECT_EQ(CountLog("Ordered Views: You trying remove is NULL view"), 1);
    EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
}

TEST_F(OrderedViewsManagerTest, ViewsMayRegisterAndUnregisterWhileTheyAreTold) {
    // a closes itself when covered; b opens c on top of itself when shown.
    a.onTold = [this](bool visible) {
        if (!visible) OrderedViewsManager::RemoveView(&a);
    };
    b.onTold = [this](bool visible) {
        if (visible) OrderedViewsManager::AddView(&c, 0);
    };
    OrderedViewsManager::AddView(&a, 0);
    // Covering `a` makes it remove itself in the middle of the refresh. `b` is then shown and adds
    // `c`, which hides `b` in turn. The lists show that each change is delivered once in spite of
    // the nested calls.
    OrderedViewsManager::AddView(&b, 0);
    EXPECT_EQ(Top(), &c);
    EXPECT_THAT(a.told, ElementsAre(true, false));
    EXPECT_THAT(b.told, ElementsAre(true, false));
    EXPECT_THAT(c.told, ElementsAre(true));

    OrderedViewsManager::RemoveView(&c);  // b shows again and opens c again
    EXPECT_EQ(Top(), &c);
    EXPECT_EQ(OrderedViewsManager::lowestNode()->value.lock().get(), &b);
    EXPECT_FALSE(OrderedViewsManager::lowestNode()->visible);
    EXPECT_TRUE(OrderedViewsManager::topNode()->visible);
}

TEST_F(OrderedViewsManagerTest, SimpleRefreshTellsEveryViewAgain) {
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 2);
    // A plain refresh tells only views whose state has changed, so nothing is added here. Passing
    // true repeats the current state to each registered view; `c` was never added and hears
    // nothing.
    OrderedViewsManager::Refresh();
    EXPECT_THAT(a.told, ElementsAre(true, false));
    OrderedViewsManager::Refresh(true);
    EXPECT_THAT(a.told, ElementsAre(true, false, false));
    EXPECT_THAT(b.told, ElementsAre(true, true));
    EXPECT_THAT(c.told, IsEmpty());
}

}  // namespace
