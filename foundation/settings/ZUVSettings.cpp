/*
 * Holds the framework settings and the unlock switch in one state object kept by the engine
 * context. The first access through any accessor runs Init, which loads the record and passes its
 * static-initialisation option to AwakeStatic; later calls reach the same object. Load itself
 * keeps no state and returns a fresh record.
 */
#include "foundation/settings/ZUVSettings.hpp"

#include "engine/Context.hpp"
#include "engine/DataAsset.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/TypeRegistry.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/SettingsTypes.hpp"

namespace ZUV {
namespace {

struct SettingsState {
    ZUVSettingsData container;
    bool isUnlockedProgress = false;
};

// Must not call settings() or another accessor: they need the very state that is being built here.
SettingsState Init() {
    SettingsState state;
    state.container = ZUVSettings::Load(ZUVSettings::kResourceName);
    AwakeStatic::set_enabled(state.container.static_awake_initialization);
    return state;
}

SettingsState& CurrentZUVSettings() {
    return engine::Context::Of<SettingsState>(&Init);
}

}  // namespace

ZUVSettingsData ZUVSettings::Load(const std::string& resourcePath) {
    RegisterSettingsTypes();
    ZUVSettingsData data;
    const auto asset = engine::Resources::Load<engine::DataAsset>(resourcePath);
    if (!asset) return data;  // a file that does not parse has been reported by the loader
    std::string problems;
    const auto problem = [&](const std::string& text) { problems += (problems.empty() ? "" : "; ") + text; };
    // Fields are read over the defaults already in data, and problems are gathered into one log
    // entry, such as "a: text; b: text".
    engine::TypeRegistry::Of<ZUVSettingsData>().ReadFields(
        &data, asset->values(), nullptr, [&](const std::string& field, const std::string& message) {
            problem(field.empty() ? message : field + ": " + message);
        });
    // The start-up scene switches to the first scene: naming itself, it would stay for good.
    if (data.first_scene_name == ZUVSettingsData::kStartUpScene) {
        problem(std::string("first_scene_name: \"") + ZUVSettingsData::kStartUpScene +
                "\" is the start-up scene itself");
        // Takes the default from a fresh record, so the fallback follows the initialiser in the
        // struct.
        data.first_scene_name = ZUVSettingsData().first_scene_name;
    }
    if (!problems.empty())
        engine::Log::Error("resources/" + resourcePath + ".asset.json: values that cannot be read keep " +
                           "their defaults: " + problems);
    return data;
}

ZUVSettingsData& ZUVSettings::settings() { return CurrentZUVSettings().container; }

bool ZUVSettings::AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

bool ZUVSettings::isUnlockedProgress() { return CurrentZUVSettings().isUnlockedProgress; }

// Changes only the state in memory, so the switch is off again in a new state.
void ZUVSettings::ToggleUnlockProgressInHiddenMenu(engine::Component*, bool enabled) {
    CurrentZUVSettings().isUnlockedProgress = enabled;
}

}  // namespace ZUV
