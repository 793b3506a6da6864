/*
 * Puts the game together at start: RegisterGame runs the framework's registration, then the game's
 * types and scene offers, and installs the game's start-up hooks last. The hooks are handed to
 * engine::Startup as function pointers for the AfterSceneLoad stage, so registering them does not
 * yet run them.
 */
#include "game/GameSetup.hpp"

#include "ads/AdsManager.hpp"
#include "analytics/AnalyticsFirebase.hpp"
#include "analytics/TenjinProvider.hpp"
#include "engine/Startup.hpp"
#include "framework/FrameworkSetup.hpp"
#include "game/GameMusic.hpp"
#include "game/GameSceneOffers.hpp"
#include "game/GameTypes.hpp"
#include "game/SmallBannerLifecycle.hpp"
#include "localization_loading/InitLocalization.hpp"

namespace Game {
namespace {

void InstallStartupHooks() {
    using engine::StartupStage;
    using ZUV::InitLocalization;
    using ZUV::ADS::AdsManager;
    using ZUV::Analytics::AnalyticsFirebase;
    using ZUV::Analytics::TenjinProvider;
    // After the framework's, in this order; these three behind the static start-up gate.
    engine::Startup::Register(StartupStage::AfterSceneLoad, InitLocalization::kStartupHook, &InitLocalization::Init);
    engine::Startup::Register(StartupStage::AfterSceneLoad, AdsManager::kStartupHook, &AdsManager::AwakeManager);
    engine::Startup::Register(StartupStage::AfterSceneLoad, SmallBannerLifecycle::kStartupHook,
                              &SmallBannerLifecycle::StaticAwake);
    // The services the game reports to, not behind the gate.
    engine::Startup::Register(StartupStage::AfterSceneLoad, AnalyticsFirebase::kStartupHook,
                              &AnalyticsFirebase::Subscribe);
    engine::Startup::Register(StartupStage::AfterSceneLoad, TenjinProvider::kStartupHook, &TenjinProvider::Init);
    // StaticAwake just subscribes to changes of the active scene; the music itself starts on the
    // frame after such a change.
    engine::Startup::Register(StartupStage::AfterSceneLoad, ZUV::GameMusic::kStartupHook, &ZUV::GameMusic::StaticAwake);
}

}  // namespace

// The content reader's fuzz target calls this again for each new engine::Context, so it has to
// work repeatedly within one process.
void RegisterGame() {
    ZUV::RegisterFramework();
    RegisterGameTypes();
    RegisterGameSceneOffers();
    InstallStartupHooks();
}

}  // namespace Game
