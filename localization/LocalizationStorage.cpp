/*
 * Holds the behaviour shared by all stores: case-insensitive sound look-up, adding clips and the
 * closing step of a language change. A derived store fills its sets through AddSound and then
 * calls SetReadyLanguage, which passes the language on to the text loading, the settings and the
 * listeners.
 */
#include "localization/LocalizationStorage.hpp"

#include <algorithm>
#include <cctype>

#include "engine/Context.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {
namespace {

struct StorageState {
    SafeEvent<void(Languages::Language)> OnLanguageLoaded;
};

// Folds byte by byte; the unsigned char parameter matters because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void LocalizationStorage::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

LocalizationStorage::Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, std::shared_ptr<engine::SoundClip>& clip) const {
    return Lookup(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, std::shared_ptr<engine::SoundClip>& clip) const {
    // An empty set answers "not found" too, so that a missing sound is still reported.
    return Lookup(nonlanguage_sounds, name, clip);
}

bool LocalizationStorage::Lookup(const SoundSet& set, const std::string& name,
                                 std::shared_ptr<engine::SoundClip>& clip) {
    const auto it = set.find(Lower(name));
    if (it == set.end()) return false;
    // Written only on a hit, so a caller can try a second set with the same variable and still
    // have null if both miss.
    clip = it->second;
    return true;
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before anything else, so that GetLoadedLang already answers with the new language when
    // the loader or a listener asks for it.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

void LocalizationStorage::AddSound(std::shared_ptr<engine::SoundClip> clip, SoundSet& set) {
    const std::string& name = clip->name();
    // When the name is taken, try_emplace leaves its arguments unmoved, so the clip still lives
    // and its name can be used in the message.
    if (!set.try_emplace(Lower(name), std::move(clip)).second)
        Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::Localization,
                                           "Can't add sound [" + name + "]: the name is taken (letter case ignored)");
}

SafeEvent<void(Languages::Language)>& LocalizationStorage::OnLanguageLoaded() {
    return engine::Context::Of<StorageState>().OnLanguageLoaded;
}

}  // namespace ZUV
