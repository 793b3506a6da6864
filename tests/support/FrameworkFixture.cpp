#include "tests/support/FrameworkFixture.hpp"

#include "ads/AdsTypes.hpp"
#include "engine/Startup.hpp"
#include "foundation/lifecycle/LifecycleTypes.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "foundation/scheduling/SchedulingTypes.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "foundation/utils/UtilsTypes.hpp"
#include "localization/LocalizationTypes.hpp"
#include "scene_flow/SceneFlowTypes.hpp"
#include "scene_flow/SplashMovie.hpp"
#include "ui_services/UiServiceTypes.hpp"

namespace zuv::test {

void FrameworkFixture::Register() {
    EngineFixture::Register();
    ZUV::RegisterSettingsTypes();
    ZUV::RegisterSchedulingTypes();
    ZUV::RegisterUtilsTypes();
    ZUV::RegisterLifecycleTypes();
    ZUV::RegisterUiServiceTypes();
    ZUV::RegisterLocalizationTypes();
    ZUV::SceneManagement::RegisterSceneFlowTypes();
    ZUV::ADS::RegisterAdsTypes();

    using engine::StartupStage;
    using ZUV::PauseManager;
    using ZUV::SceneManagement::SplashMovie;
    engine::Startup::Register(StartupStage::BeforeSceneLoad, SplashMovie::kStartupHook, &SplashMovie::Play);
    engine::Startup::Register(StartupStage::AfterSceneLoad, PauseManager::kStartupHook, &PauseManager::StaticAwake);
}

}  // namespace zuv::test
