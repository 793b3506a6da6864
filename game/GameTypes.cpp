/*
 * Gives the engine's type registry the game's components under string names, with the fields and
 * methods that can be reached by name. RegisterGameTypes registers the scene buttons and the menu
 * script itself and calls three helpers for the banners, the garage controls and the sounds. Each
 * RegisterComponent call starts a chain in which Field and Method pair a string with a member
 * pointer. The strings are separate from the C++ identifiers: renaming a member does not rename
 * its string, and changing a string breaks content that uses the old one.
 */
#include "game/GameTypes.hpp"

#include "audio/AudioToggle.hpp"
#include "audio/AudioVolumeSlider.hpp"
#include "audio/ButtonClickSound.hpp"
#include "engine/TypeRegistry.hpp"
#include "game/CarAudio.hpp"
#include "game/BannerDelayActivator.hpp"
#include "game/GoToSceneButton.hpp"
#include "game/RewardedAdButton.hpp"
#include "game/RewardedCoinsButton.hpp"
#include "game/ScreenSwitch.hpp"
#include "game/SmallBannerByShopSwitcher.hpp"
#include "game/SmallBannerHolder.hpp"
#include "game/SwitchBackToScene.hpp"
#include "game/UIDebugOffer.hpp"
#include "game/UIManagerScript.hpp"

namespace Game {

namespace {

void RegisterBannerTypes() {
    using engine::TypeRegistry;
    // Data only: this component registers its size, position and banner but no method to bind.
    TypeRegistry::RegisterComponent<SceneBannerHolder>("SceneBannerHolder")
        .Field("BannerSize", &SceneBannerHolder::BannerSize)
        .Field("BannerPosition", &SceneBannerHolder::BannerPosition)
        .Field("SceneBanner", &SceneBannerHolder::SceneBanner);
    // The strings copy the members' spelling, leading underscore included, so _debugLog is
    // registered as "_debugLog" and not "debugLog".
    TypeRegistry::RegisterComponent<SmallBannerHolder>("SmallBannerHolder")
        .Field("_debugLog", &SmallBannerHolder::_debugLog)
        .Field("_disableOnStart", &SmallBannerHolder::_disableOnStart)
        .Field("banners", &SmallBannerHolder::banners)
        .Method("ShowBanner", &SmallBannerHolder::ShowBanner)
        .Method("TryShowLast", &SmallBannerHolder::TryShowLast)
        .Method("HideAllAndDontNullLast", &SmallBannerHolder::HideAllAndDontNullLast)
        .Method("HideAllAndNullLast", &SmallBannerHolder::HideAllAndNullLast);
    TypeRegistry::RegisterComponent<SmallBannerByShopSwitcher>("SmallBannerByShopSwitcher")
        .Method("ShopManager_OnShow", &SmallBannerByShopSwitcher::ShopManager_OnShow)
        .Method("ShopManager_OnHide", &SmallBannerByShopSwitcher::ShopManager_OnHide);
    // DelayBannerActivation is listed as a method because a button is bound to it; the banner it
    // activates is the one held in the banner field.
    TypeRegistry::RegisterComponent<BannerDelayActivator>("BannerDelayActivator")
        .Field("holder", &BannerDelayActivator::holder)
        .Field("banner", &BannerDelayActivator::banner)
        .Method("DelayBannerActivation", &BannerDelayActivator::DelayBannerActivation);
    // Registered with nothing to set or bind. The name leaves out the ConceptLikeMirel namespace,
    // as the names of the ZUV::Audio components below leave out theirs.
    TypeRegistry::RegisterComponent<ConceptLikeMirel::UIDebugOffer>("UIDebugOffer");
}

// The game's own controls of the garage's screens.
void RegisterGarageControls() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<ScreenSwitch>("ScreenSwitch")
        .Field("show", &ScreenSwitch::show)
        .Field("hide", &ScreenSwitch::hide)
        .Method("Apply", &ScreenSwitch::Apply);
    // ShowRewarded is also a method of RewardedAdButton; each is listed under its own component,
    // so the two stay apart.
    TypeRegistry::RegisterComponent<RewardedCoinsButton>("RewardedCoinsButton")
        .Field("garage", &RewardedCoinsButton::garage)
        .Field("label", &RewardedCoinsButton::label)
        .Method("ShowRewarded", &RewardedCoinsButton::ShowRewarded);
}

// The sounds' components: the cars' sounds, the click and the settings' audio switches.
void RegisterSoundTypes() {
    using engine::TypeRegistry;
    // The class starts these at 4 and 3 m/s. thumpSpeed is a threshold and also scales the
    // loudness: raising it from 3 to 6 moves the full-volume thump from 12 to 24 m/s.
    TypeRegistry::RegisterComponent<CarAudio>("CarAudio")
        .Field("squealSlip", &CarAudio::squealSlip)
        .Field("thumpSpeed", &CarAudio::thumpSpeed);
    TypeRegistry::RegisterComponent<ZUV::Audio::ButtonClickSound>("ButtonClickSound")
        .Method("Play", &ZUV::Audio::ButtonClickSound::Play);
    TypeRegistry::RegisterComponent<ZUV::Audio::AudioToggle>("AudioToggle")
        .Field("ToggleType", &ZUV::Audio::AudioToggle::ToggleType);
    TypeRegistry::RegisterComponent<ZUV::Audio::AudioVolumeSlider>("AudioVolumeSlider")
        .Field("group", &ZUV::Audio::AudioVolumeSlider::group);
}

}  // namespace

// The one function here that other files can call. A new component needs a registration in it or
// in a helper it calls before it can be found by name.
void RegisterGameTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<GoToSceneButton>("GoToSceneButton")
        .Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode)
        .Field("target", &GoToSceneButton::target);
    // Unlike GoToSceneButton, which registers fields alone, this one also offers a method, Action,
    // that can be bound by name.
    TypeRegistry::RegisterComponent<SwitchBackToScene>("SwitchBackToScene")
        .Field("sceneName", &SwitchBackToScene::sceneName)
        .Field("target_scene", &SwitchBackToScene::target_scene)
        .Method("Action", &SwitchBackToScene::Action);
    RegisterBannerTypes();
    TypeRegistry::RegisterComponent<RewardedAdButton>("RewardedAdButton")
        .Method("ShowRewarded", &RewardedAdButton::ShowRewarded);
    RegisterGarageControls();
    // StartLevel1 to StartLevel10 are separate members, each with a line of its own, so a further
    // level needs a new Method line here as well as the new member.
    TypeRegistry::RegisterComponent<UIManagerScript>("UIManagerScript")
        .Field("startButton", &UIManagerScript::startButton)
        .Field("exitButton", &UIManagerScript::exitButton)
        .Method("StartGame", &UIManagerScript::StartGame)
        .Method("Play", &UIManagerScript::Play)
        .Method("StartLevel1", &UIManagerScript::StartLevel1)
        .Method("StartLevel2", &UIManagerScript::StartLevel2)
        .Method("StartLevel3", &UIManagerScript::StartLevel3)
        .Method("StartLevel4", &UIManagerScript::StartLevel4)
        .Method("StartLevel5", &UIManagerScript::StartLevel5)
        .Method("StartLevel6", &UIManagerScript::StartLevel6)
        .Method("StartLevel7", &UIManagerScript::StartLevel7)
        .Method("StartLevel8", &UIManagerScript::StartLevel8)
        .Method("StartLevel9", &UIManagerScript::StartLevel9)
        .Method("StartLevel10", &UIManagerScript::StartLevel10)
        .Method("ExitGame", &UIManagerScript::ExitGame);
    RegisterSoundTypes();
}

}  // namespace Game
