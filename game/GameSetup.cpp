#include "game/GameSetup.hpp"

#include "ads/AdsManager.hpp"
#include "ads/AdsTypes.hpp"
#include "analytics/AnalyticsFirebase.hpp"
#include "analytics/TenjinProvider.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/PhysicsTypes.hpp"
#include "engine/RenderTypes.hpp"
#include "engine/Startup.hpp"
#include "engine/WidgetTypes.hpp"
#include "foundation/lifecycle/LifecycleTypes.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "foundation/scheduling/SchedulingTypes.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "foundation/utils/UtilsTypes.hpp"
#include "game/GameSceneOffers.hpp"
#include "game/GameTypes.hpp"
#include "game/SmallBannerLifecycle.hpp"
#include "platform/ads/AdMediationTypes.hpp"
#include "localization/LocalizationTypes.hpp"
#include "localization_loading/InitLocalization.hpp"
#include "platform/vehicle/VehicleTypes.hpp"
#include "scene_flow/SceneFlowTypes.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SplashMovie.hpp"
#include "ui_services/UiServiceTypes.hpp"

namespace Game {

void RegisterGame() {
    engine::RegisterEngineTypes();
    engine::RegisterWidgetTypes();
    engine::RegisterPhysicsTypes();
    platform::ads::RegisterAdMediationTypes();
    platform::vehicle::RegisterVehicleTypes();
    engine::RegisterRenderTypes();
    ZUV::RegisterSettingsTypes();
    ZUV::RegisterSchedulingTypes();
    ZUV::RegisterUtilsTypes();
    ZUV::RegisterLifecycleTypes();
    ZUV::RegisterUiServiceTypes();
    ZUV::RegisterLocalizationTypes();
    ZUV::SceneManagement::RegisterSceneFlowTypes();
    ZUV::ADS::RegisterAdsTypes();
    RegisterGameTypes();
    RegisterGameSceneOffers();

    using ZUV::PauseManager;
    using ZUV::SceneManagement::SceneLoaderBase;
    using ZUV::SceneManagement::SplashMovie;
    // The splash hook's read of the settings is their first access: it loads them and sets the
    // static start-up gate before any hook consults it.
    engine::Startup::Register(engine::StartupStage::BeforeSceneLoad, SplashMovie::kStartupHook, &SplashMovie::Play);
    // After-load hooks run in this order; the scene loader's goes first.
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, SceneLoaderBase::kStartupHook,
                              &SceneLoaderBase::StaticAwake);
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, PauseManager::kStartupHook,
                              &PauseManager::StaticAwake);
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, ZUV::InitLocalization::kStartupHook,
                              &ZUV::InitLocalization::Init);
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, ZUV::ADS::AdsManager::kStartupHook,
                              &ZUV::ADS::AdsManager::AwakeManager);
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, SmallBannerLifecycle::kStartupHook,
                              &SmallBannerLifecycle::StaticAwake);
    // Not behind the static start-up gate.
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, ZUV::Analytics::AnalyticsFirebase::kStartupHook,
                              &ZUV::Analytics::AnalyticsFirebase::Subscribe);
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, ZUV::Analytics::TenjinProvider::kStartupHook,
                              &ZUV::Analytics::TenjinProvider::Init);
}

}  // namespace Game
