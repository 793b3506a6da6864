/*
 * Keeps one shared state, held in the engine context, through which the rest of the program
 * reaches the active sound store and the loaded text table. A language change goes to the store,
 * which calls back into InitLanguageText to start the table load. The loader later reports to
 * ResultLoadTextHandler, which decides whether the table is installed, dropped or replaced by a
 * request for the main language. Text and sound look-ups made before a store or table is there log
 * an error and return the default or nothing.
 */
#include "localization/LocalizationManager.hpp"

#include "engine/Context.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV {
namespace {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

struct ManagerState {
    std::shared_ptr<LocalizationStorage> storage;
    std::shared_ptr<LocalizationText> localization_text;
    LocalizationManager::TextLoader loader;
    /// The language whose table was asked for last.
    Languages::Language awaited_text_lang = Languages::Language::None;
    /// The awaited table and the main language's failed, each said once: look-ups are not early.
    bool no_table = false;
};

ManagerState& CurrentLocalizationManager() { return engine::Context::Of<ManagerState>(); }

// Read from the settings on each call, so nothing here has to be refreshed when the settings
// record changes.
TextFormat Format() { return ZUVSettings::settings().locale_text_format; }

void Error(const std::string& message) { ZUVDebugExtensions::Error(ZUVDebug::Localization, message); }

// Early("get the string", "menu_play") gives "You try to get the string [menu_play] early. "
// followed by the shared explanation.
std::string Early(const std::string& what, const std::string& name) {
    return "You try to " + what + " [" + name + "] early. " + LocalizationManager::earlyTryMessage;
}

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
    // The store is installed before any language is made ready, because that step raises
    // OnLanguageLoaded and listeners may ask this class for the language or a sound. The pointer
    // is copied, not moved, since it is used again below and must not be null.
    CurrentLocalizationManager().storage = storage_handler;
    if (target != Language::None) storage_handler->InitLanguage(target);
    else storage_handler->InitLanguage();
}

void LocalizationManager::SetLanguage(Language lang) {
    if (const auto& store = CurrentLocalizationManager().storage) store->InitLanguage(lang);
}

LocalizationManager::Language LocalizationManager::GetLanguage() {
    if (const auto& store = CurrentLocalizationManager().storage) return store->GetLoadedLang();
    return Languages::DetectLanguage(false);
}

const std::shared_ptr<LocalizationStorage>& LocalizationManager::storage() { return CurrentLocalizationManager().storage; }

void LocalizationManager::set_storage(std::shared_ptr<LocalizationStorage> storage) {
    CurrentLocalizationManager().storage = std::move(storage);
}

const std::shared_ptr<LocalizationText>& LocalizationManager::localization_text() { return CurrentLocalizationManager().localization_text; }

void LocalizationManager::set_localization_text(std::shared_ptr<LocalizationText> text) {
    CurrentLocalizationManager().localization_text = std::move(text);
}

LocalizationManager::Language LocalizationManager::loaded_text_lang() {
    const auto& text = CurrentLocalizationManager().localization_text;
    return text ? text->loaded_lang : Language::None;
}

void LocalizationManager::InitLanguageText(Language lang) {
    auto& state = CurrentLocalizationManager();
    if (Format() == TextFormat::none) return;
    // Recorded before the early return below. If English is loaded, French is requested and the
    // user goes back to English, no load starts, but the late French table is no longer awaited
    // and gets dropped.
    state.awaited_text_lang = lang;
    if (loaded_text_lang() == lang || !state.loader) return;
    // Cleared before the loader runs, so that a loader reporting its failure within the call does
    // not have its result wiped afterwards.
    state.no_table = false;
    state.loader(lang);
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
    auto& state = CurrentLocalizationManager();
    const Language main = Languages::GetMainLanguage();
    const bool awaited = lang == state.awaited_text_lang;
    // A late table of an earlier choice never replaces the current one; the main language's
    // stands in only until the awaited table is there.
    const bool standIn = lang == main && loaded_text_lang() != state.awaited_text_lang;
    // With English as main language and French awaited, an English table arriving first is
    // installed because the loaded language is still None. French then replaces it. If French came
    // first, loaded and awaited are equal and the English table is dropped.
    if (successfully && result && (awaited || standIn)) {
        result->loaded_lang = lang;
        state.localization_text = std::move(result);
        return;
    }
    // A failed load of a language nobody waits for any more stays silent.
    if (successfully || !awaited) return;
    ZUVDebugExtensions::Warning(ZUVDebug::Localization, "Text file for " + engine::EnumToString(lang) + " not found !");
    // The request makes the main language the awaited one, so its own failure takes the else
    // branch and the fallback cannot loop. An older table, if there is one, stays in use and
    // look-ups keep reading it.
    if (lang != main) InitLanguageText(main);
    else state.no_table = !state.localization_text;
}

void LocalizationManager::set_TextLoader(TextLoader loader) { CurrentLocalizationManager().loader = std::move(loader); }

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
    if (const auto& text = CurrentLocalizationManager().localization_text) return text->Get(key, defValue);
    if (Format() != TextFormat::none && !CurrentLocalizationManager().no_table) Error(Early("get the string", key));
    return defValue;
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return ".json";
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return ".xml";
        default: return "";
    }
}

void LocalizationManager::AddSound(std::shared_ptr<engine::SoundClip> clip, bool multilanguage) {
    if (!clip) return Error("You try to add the NULL AudioClip");
    const auto& store = CurrentLocalizationManager().storage;
    if (!store) return Error(Early("add the AudioClip", clip->name()));
    // The flag only picks the target set; the store's AddSound applies the lower-case key and the
    // first-clip rule to both.
    store->AddSound(std::move(clip), multilanguage ? store->language_sounds : store->nonlanguage_sounds);
}

std::shared_ptr<engine::SoundClip> LocalizationManager::GetSound(const std::string& name) {
    const auto& store = CurrentLocalizationManager().storage;
    if (!store) {
        Error(Early("get the AudioClip", name));
        return nullptr;
    }
    std::shared_ptr<engine::SoundClip> clip;
    // The language set is asked first, so a localized clip hides a neutral one of the same name.
    if (store->TryGetSoundLang(name, clip) || store->TryGetSoundNonLang(name, clip)) return clip;
    Error("Sound [" + name + "] not found!");
    return nullptr;
}

void LocalizationManager::add_OnLanguageLoaded(const LanguageHandler& handler) {
    // The event belongs to the storage class and not to a store object, so handlers stay
    // registered when set_storage installs another store.
    LocalizationStorage::OnLanguageLoaded() += handler;
}

void LocalizationManager::remove_OnLanguageLoaded(const LanguageHandler& handler) {
    LocalizationStorage::OnLanguageLoaded() -= handler;
}

}  // namespace ZUV
