#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/SoundClip.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "localization/Languages.hpp"

namespace ZUV {

/// What a language consists of besides its texts: a language-neutral sound set and the set of
/// the loaded language, keyed by lower-case clip name. One store is active at a time.
class LocalizationStorage {
public:
    using Language = Languages::Language;
    using SoundSet = std::unordered_map<std::string, std::shared_ptr<engine::SoundClip>>;
    using LanguageHandler = engine::Delegate<void(Language)>;

    virtual ~LocalizationStorage() = default;

    /// Makes the detected start language ready.
    virtual void InitLanguage();
    /// Makes `required_lang` ready: its sounds, its text table, the stored choice, the event.
    virtual void InitLanguage(Language required_lang) = 0;
    /// The language made ready last, or the detected one (unchecked) while there is none.
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    /// The clip of the loaded language named `name` (any letter case).
    virtual bool TryGetSoundLang(const std::string& name, std::shared_ptr<engine::SoundClip>& clip) const;
    /// The language-neutral clip named `name` (any letter case).
    virtual bool TryGetSoundNonLang(const std::string& name, std::shared_ptr<engine::SoundClip>& clip) const;

    /// `loaded_lang` ← `lang`; unless None, starts its text table, stores the choice when
    /// `save`, and raises OnLanguageLoaded (before the table arrives).
    void SetReadyLanguage(Language lang, bool save);
    /// Adds `clip` under its lower-case name; a name already present keeps its first clip and
    /// the refusal "Can't add sound [name]" is logged.
    void AddSound(std::shared_ptr<engine::SoundClip> clip, SoundSet& set);

    /// Raised with a language once it is ready; listeners that throw do not stop the others.
    static SafeEvent<void(Language)>& OnLanguageLoaded();

    SoundSet language_sounds;
    SoundSet nonlanguage_sounds;
    Language loaded_lang = Language::None;

protected:
    static bool Lookup(const SoundSet& set, const std::string& name, std::shared_ptr<engine::SoundClip>& clip);
};

}  // namespace ZUV
