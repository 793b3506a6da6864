/*
 * Fills the two sound sets from resource folders: the neutral set once in the constructor, the
 * language set anew on each accepted language change. After the clips are in place, the base
 * class's SetReadyLanguage starts the text table, saves the choice and tells the listeners.
 */
#include "localization/LocalizationResources.hpp"

#include "engine/Resources.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"

namespace ZUV {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

LocalizationResources::LocalizationResources() {
    for (auto& clip : engine::Resources::LoadAll<engine::SoundClip>(nonlanguage_path))
        AddSound(std::move(clip), nonlanguage_sounds);
}

void LocalizationResources::InitLanguage(Language required_lang) {
    // Asking for the loaded language again reloads nothing, saves nothing and raises no event.
    if (required_lang == loaded_lang) return;
    const std::string name = engine::EnumToString(required_lang);
    if (!Languages::IsAvailable(required_lang)) {
        ZUVDebugExtensions::Error(ZUVDebug::Localization, "Language are not available for project " + name);
        // Announces the unchanged language again without saving it; while none is loaded yet, this
        // raises no event.
        SetReadyLanguage(loaded_lang, false);
        return;
    }
    // AddSound keeps the first clip of a name, so without this the previous language's clips would
    // win over the new ones.
    language_sounds.clear();
    auto clips = engine::Resources::LoadAll<engine::SoundClip>(std::string(multilanguage_path) + name);
    ZUVDebugExtensions::Log(ZUVDebug::Localization, "Initialization resources for " + name);
    for (auto& clip : clips) AddSound(std::move(clip), language_sounds);
    SetReadyLanguage(required_lang, true);
}

}  // namespace ZUV
