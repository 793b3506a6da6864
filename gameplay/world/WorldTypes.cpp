/*
 * Makes the world and menu types known to the engine's type registry under string names.
 * RegisterWorldTypes is the one entry point and runs two groups: scene objects with their data,
 * then menus with the methods their buttons call. The strings are separate from the C++ names, so
 * renaming a member in code leaves its registered name as it was, and a new field or method is not
 * registered until it is added here.
 */
#include "gameplay/world/WorldTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "gameplay/world/Disable.hpp"
#include "gameplay/world/DoorInteraction.hpp"
#include "gameplay/world/JumpToScene.hpp"
#include "gameplay/world/MeshSize.hpp"
#include "gameplay/world/OptionsMenuScript.hpp"
#include "gameplay/world/PrefabsCollectionSO.hpp"
#include "gameplay/world/Share.hpp"
#include "gameplay/world/Speedometer.hpp"
#include "gameplay/world/TVQM_UI_Options.hpp"
#include "gameplay/world/fartrigger.hpp"

namespace Gameplay {
namespace {

using engine::TypeRegistry;

// No methods are registered in this group. Speedometer and fartrigger, for example, do their work
// in overrides of engine callbacks, not in operations bound to buttons.
void RegisterSceneTypes() {
    TypeRegistry::RegisterComponent<DoorInteraction>("DoorInteraction")
        .Field("state", &DoorInteraction::state)
        .Field("doorRenderer", &DoorInteraction::doorRenderer)
        .Field("animation", &DoorInteraction::animation)
        .Field("doorSound", &DoorInteraction::doorSound)
        .Field("defaultColor", &DoorInteraction::defaultColor);
    TypeRegistry::RegisterComponent<fartrigger>("fartrigger").Field("ann", &fartrigger::ann);
    TypeRegistry::RegisterComponent<JumpToScene>("JumpToScene").Field("sceneName", &JumpToScene::sceneName);
    TypeRegistry::RegisterComponent<Disable>("Disable");
    TypeRegistry::RegisterComponent<Speedometer>("Speedometer").Field("_speedText", &Speedometer::_speedText);
    TypeRegistry::RegisterComponent<MeshSize>("MeshSize").Field("meshFilter", &MeshSize::meshFilter);
    // A plain struct that does not derive from Component, hence registered as a record.
    TypeRegistry::RegisterRecord<PrefabsCollectionSO>("PrefabsCollectionSO")
        .Field("CustomersPathToLoad", &PrefabsCollectionSO::CustomersPathToLoad);
}

// These types register methods as well as fields, because their operations are bound to buttons by
// name.
void RegisterMenuTypes() {
    TypeRegistry::RegisterComponent<OptionsMenuScript>("OptionsMenuScript")
        .Method("ShowOptionsMenu", &OptionsMenuScript::ShowOptionsMenu)
        .Method("HideOptionsMenu", &OptionsMenuScript::HideOptionsMenu);
    // The four buttons are separate fields here; their order as levels comes from
    // TVQM_UI_Options::Buttons, not from this list.
    TypeRegistry::RegisterComponent<TVQM_UI_Options>("TVQM_UI_Options")
        .Field("lowQualityButton", &TVQM_UI_Options::lowQualityButton)
        .Field("medQualityButton", &TVQM_UI_Options::medQualityButton)
        .Field("highQualityButton", &TVQM_UI_Options::highQualityButton)
        .Field("ultraQualityButton", &TVQM_UI_Options::ultraQualityButton)
        .Method("Def_Quality", &TVQM_UI_Options::Def_Quality)
        .Method("CheckQualityButtons", &TVQM_UI_Options::CheckQualityButtons);
    // The store ids, addresses and subject are fields so that content can replace the defaults in
    // the class. The Java class names stay constants and are not registered.
    TypeRegistry::RegisterComponent<Share>("Share")
        .Field("gameStoreId", &Share::gameStoreId)
        .Field("dunevaleStoreId", &Share::dunevaleStoreId)
        .Field("metrodashStoreId", &Share::metrodashStoreId)
        .Field("sharePageAddress", &Share::sharePageAddress)
        .Field("shareSubject", &Share::shareSubject)
        .Field("moreGamesAddress", &Share::moreGamesAddress)
        .Field("isProcessing", &Share::isProcessing)
        .Method("ShareTo", &Share::ShareTo)
        .Method("Moregame", &Share::Moregame)
        .Method("dunevale", &Share::dunevale)
        .Method("metrodash", &Share::metrodash)
        .Method("RateUS", &Share::RateUS);
}

}  // namespace

void RegisterWorldTypes() {
    RegisterSceneTypes();
    RegisterMenuTypes();
}

}  // namespace Gameplay
