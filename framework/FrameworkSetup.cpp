#include "framework/FrameworkSetup.hpp"

#include "ads/AdsTypes.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "audio/AudioControllerBase.hpp"
#include "devmenu/DevMenuTypes.hpp"
#include "devmenu/HiddenMenuAdsExtension.hpp"
#include "devmenu/HiddenMenuExtensions.hpp"
#include "engine/Startup.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "foundation/lifecycle/LifecycleTypes.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "foundation/scheduling/SchedulingTypes.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/AudioCoreBridge.hpp"
#include "foundation/utils/UtilsTypes.hpp"
#include "gameplay/car_shop/CarShopTypes.hpp"
#include "gameplay/garage/GarageTypes.hpp"
#include "gameplay/missions/MissionTypes.hpp"
#include "gameplay/race/RaceTypes.hpp"
#include "gameplay/world/WorldTypes.hpp"
#include "localization/LocalizationTypes.hpp"
#include "platform/PlatformSetup.hpp"
#include "scene_flow/SceneFlowTypes.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SplashMovie.hpp"
#include "screen/ScreenTypes.hpp"
#include "store/ApplicationInfo.hpp"
#include "store/InAppUpdate.hpp"
#include "store/StoreTypes.hpp"
#include "ui_services/UiServiceTypes.hpp"

namespace ZUV {
namespace {

// In layer order: foundation, localization, ui_services, screen, scene_flow, ads, store, devmenu,
// gameplay (each of its folders above the ones it builds on).
void RegisterLayerTypes() {
    RegisterSettingsTypes();
    RegisterSchedulingTypes();
    RegisterUtilsTypes();
    RegisterLifecycleTypes();
    RegisterLocalizationTypes();
    RegisterUiServiceTypes();
    RegisterScreenTypes();
    SceneManagement::RegisterSceneFlowTypes();
    ADS::RegisterAdsTypes();
    RegisterStoreTypes();
    RegisterDevMenuTypes();
    Race::RegisterRaceTypes();
    Gameplay::RegisterCarShopTypes();
    Gameplay::RegisterGarageTypes();
    RaceMissions::RegisterMissionTypes();
    Gameplay::RegisterWorldTypes();
}

// Every registration fills them again: they live in the current context, which may be new.
void WireLowerLayers() {
    // The pause ignores the system's pause events while a full-screen advert is on screen.
    PauseManager::set_isFullscreenAdVisible(&ADS::AdsInterop::isFullscreenAdVisible);
    // The key listener stays deaf while a scene change runs.
    KeyListener::set_isLoadingLevel(&SceneManagement::SceneLoaderBase::IsLoadingLevel);
    // The application's store alias on iPhone is the track id of its store record.
    ConstSettings::set_storeRecordSource([]() -> std::optional<ConstSettings::StoreRecordIds> {
        const auto record = ApplicationInfo::GetCurrent();
        if (!record) return std::nullopt;
        return ConstSettings::StoreRecordIds{record->bundleId, record->trackId};
    });
    // The developer menu's time-scale switch for the sounds reaches the audio groups.
    AudioCoreBridge::set_timeScaleHandler(&Audio::AudioControllerBase::SetHandleTimeScale);
}

// The framework's own developer-menu entries; the game adds its own in its registration.
void AddHiddenMenuEntries() {
    using Utility::HiddenMenuExtension;
    using Utility::HiddenMenuExtensions;
    HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "ZUV.ZUVSettings.AddUnlockProgressToHiddenMenu",
                              &ZUVSettings::AddUnlockProgressToHiddenMenu);
    HiddenMenuExtensions::Add(HiddenMenuExtension::Utility, "ZUV.Utility.ZUVDebugExtensions.AddDebugToggleToHiddenMenu",
                              &Utility::ZUVDebugExtensions::AddDebugToggleToHiddenMenu, 100);
    ADS::HiddenMenuAdsExtension::RegisterMenuEntries();
}

void InstallStartupHooks() {
    using engine::StartupStage;
    using SceneManagement::SceneLoaderBase;
    using SceneManagement::SplashMovie;
    // The splash hook's read of the settings is their first access: it loads them and sets the
    // static start-up gate before any hook consults it.
    engine::Startup::Register(StartupStage::BeforeSceneLoad, SplashMovie::kStartupHook, &SplashMovie::Play);
    // Then the update check joins the first scene change.
    engine::Startup::Register(StartupStage::BeforeSceneLoad, InAppUpdate::kStartupHook, &InAppUpdate::Init);
    // The first after-load hooks, both behind the static start-up gate: the scene loader's
    // switch to the first scene, then the pause's following of the system's pause.
    engine::Startup::Register(StartupStage::AfterSceneLoad, SceneLoaderBase::kStartupHook,
                              &SceneLoaderBase::StaticAwake);
    engine::Startup::Register(StartupStage::AfterSceneLoad, PauseManager::kStartupHook, &PauseManager::StaticAwake);
}

}  // namespace

void RegisterFramework() {
    platform::RegisterPlatform();
    RegisterLayerTypes();
    WireLowerLayers();
    AddHiddenMenuEntries();
    InstallStartupHooks();
}

}  // namespace ZUV
