#include <benchmark/benchmark.h>

#include <vector>

#include "ui_services/OrderedViewsManager.hpp"

namespace {

using ZUV::OrderedViewsManager;

struct View : ZUV::IOrderedView {
    void OnVisibilityChanged(bool visible) override { shown = visible; }
    bool shown = false;
};

constexpr int kRegistered = 64;

// 64 registered views of orders 1..64; the manager's list is class-level, so it is made once.
std::vector<View>& Registered() {
    static std::vector<View> views = [] {
        std::vector<View> made(kRegistered);
        for (int i = 0; i < kRegistered; ++i) OrderedViewsManager::AddView(&made[i], i + 1);
        return made;
    }();
    return views;
}

// One more view goes on top (hiding the old top) and away again (showing it).
void BM_AddRemoveTopView(benchmark::State& state) {
    Registered();
    View extra;
    for (auto _ : state) {
        OrderedViewsManager::AddView(&extra, 0);
        OrderedViewsManager::RemoveView(&extra);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AddRemoveTopView);

// One more view goes in the middle (hidden at once, with its log line) and away again.
void BM_AddRemoveMiddleView(benchmark::State& state) {
    Registered();
    View extra;
    for (auto _ : state) {
        OrderedViewsManager::AddView(&extra, kRegistered / 2);
        OrderedViewsManager::RemoveView(&extra);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AddRemoveMiddleView);

// Moving a registered view between the bottom and the top.
void BM_ReorderRegisteredView(benchmark::State& state) {
    View& lowest = Registered().front();
    for (auto _ : state) {
        OrderedViewsManager::AddView(&lowest, 0);
        OrderedViewsManager::AddView(&lowest, 1);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ReorderRegisteredView);

}  // namespace

