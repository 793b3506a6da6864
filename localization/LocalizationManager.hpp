#pragma once

#include <memory>
#include <string>

#include "engine/Delegate.hpp"
#include "engine/SoundClip.hpp"
#include "localization/Languages.hpp"
#include "localization/LocalizationStorage.hpp"
#include "localization/LocalizationText.hpp"

namespace ZUV {

/// The class-level front of the localization store: the active store, the loaded text table,
/// text look-ups by key and sound look-ups by name. Main thread only.
class LocalizationManager {
public:
    using Language = Languages::Language;
    using LanguageHandler = LocalizationStorage::LanguageHandler;
    /// Starts loading the text table of a language (installed by the loading layer).
    using TextLoader = engine::Delegate<void(Language)>;

    static constexpr const char* earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";

    /// Installs `storage_handler` and makes `target` ready, or the detected language for None.
    static void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
    /// Makes `lang` ready through the store.
    static void SetLanguage(Language lang);
    /// The store's loaded language; before start-up the detected one, unchecked.
    static Language GetLanguage();

    static const std::shared_ptr<LocalizationStorage>& storage();
    static void set_storage(std::shared_ptr<LocalizationStorage> storage);
    static const std::shared_ptr<LocalizationText>& localization_text();
    static void set_localization_text(std::shared_ptr<LocalizationText> text);
    /// The loaded table's language; None without one.
    static Language loaded_text_lang();

    /// Starts loading the table of `lang`, unless the product has no tables or it is loaded.
    static void InitLanguageText(Language lang);
    /// Completion of a table load. A success replaces the table only for the language now
    /// awaited, or as the main-language stand-in until that arrives; a failure of the awaited
    /// language falls back to the main language once.
    static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully, Language lang);
    /// What starts a table load; none: tables are not loaded.
    static void set_TextLoader(TextLoader loader);

    /// The table's text for `key`; `defValue` when missing (or "####" with an error when empty).
    /// Before a table has arrived: `defValue`, with an error unless the product has no tables.
    static std::string GetString(const std::string& key, const std::string& defValue);
    /// GetString(key, "####"): a missing text reads "####" silently.
    static std::string GetString(const std::string& key) { return GetString(key, LocalizationText::empty); }
    /// The file suffix of a table format: ".json", ".xml", or "" for the others.
    static std::string FileExtension(TextFormat format);

    /// Adds `clip` to the store's language set (`multilanguage`) or language-neutral set.
    static void AddSound(std::shared_ptr<engine::SoundClip> clip, bool multilanguage);
    /// The loaded language's clip, else the language-neutral one; none with an error.
    static std::shared_ptr<engine::SoundClip> GetSound(const std::string& name);

    static void add_OnLanguageLoaded(const LanguageHandler& handler);
    static void remove_OnLanguageLoaded(const LanguageHandler& handler);
};

}  // namespace ZUV
