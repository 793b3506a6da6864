// One offer check of a scene change over 16 registered offers, none of which shows anything
// (the common case: every offer is asked or passed over), and one over the game's own offers
// with the ad network up and nothing loaded. Goal: microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ads/AdsManager.hpp"
#include "engine/Context.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"
#include "scene_flow/ISceneOffer.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace {

using ZUV::SceneManagement::ISceneOffer;
using ZUV::SceneManagement::OfferReply;
using ZUV::SceneManagement::SceneLoaderBase;
using ZUV::SceneManagement::SceneNames;

// A quarter of the offers are adverts that are not ready, so they are passed over unasked.
struct QuietOffer final : ISceneOffer {
    QuietOffer(int priority, bool advert) : prio(priority), advert(advert) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return prio; }
    OfferReply TryShow(const std::string&, const std::string&) override { return OfferReply::Skipped; }
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    const SceneNames* ScenesList() const override { return &scenes; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return advert; }

    int prio;
    bool advert;
    SceneNames scenes;
};

void BM_CheckAllOffers(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    engine::World::Create({});
    for (int i = 0; i < 16; ++i) SceneLoaderBase::AddOffer(std::make_shared<QuietOffer>(i * 10 - 80, i % 4 == 0));
    for (auto _ : state) benchmark::DoNotOptimize(SceneLoaderBase::CheckAllOffers("MainMenu", "level1"));
    state.SetItemsProcessed(state.iterations() * 16);
    engine::World::Shutdown();
}
BENCHMARK(BM_CheckAllOffers)->Unit(benchmark::kMicrosecond);

void BM_CheckAllOffersOfTheGame(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    Game::RegisterGame();
    engine::World::Create({});
    ZUV::ADS::AdsManager::CreateManager();
    SceneLoaderBase::InitializeSceneOffers();
    for (auto _ : state) benchmark::DoNotOptimize(SceneLoaderBase::CheckAllOffers("MainMenu", "level1"));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(SceneLoaderBase::OffersList().size()));
    engine::World::Shutdown();
}
BENCHMARK(BM_CheckAllOffersOfTheGame)->Unit(benchmark::kMicrosecond);

}  // namespace

