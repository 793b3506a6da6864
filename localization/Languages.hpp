#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Delegate.hpp"
#include "engine/SystemInfo.hpp"
#include "foundation/settings/Language.hpp"

namespace ZUV {

/// The framework's authority on languages: the offered list, the start language and the
/// device language. Main thread only.
class Languages {
public:
    /// The language enumeration, kept with the settings record that holds it.
    using Language = ZUV::Language;

    /// The preferences key of the language last loaded (int, default 0).
    static constexpr const char* settings_lang_pref = "CurrentLanguage";

    /// The languages the product offers, in order (the settings' list).
    static const std::vector<Language>& available_languages();
    /// `lang` is offered.
    static bool IsAvailable(Language lang);
    /// `lang` ships inside the application (is in the settings' local-storage list).
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
    /// Position of `lang` in the local-storage list; -1 when absent or None.
    static int IndexOfLocalStorage(Language lang);

    /// Stores `lang` as the chosen language and asks for a save on the next frame.
    static void SaveSetting(Language lang);
    /// Logs "SetLanguage: <name>" on the Localization channel and switches to `lang`.
    static void SetLanguage(Language lang);
    /// Switches to the offered language named exactly `lname` (case-sensitive); else nothing.
    static void SetLanguageByName(const std::string& lname);

    /// The current language (LocalizationManager::GetLanguage).
    static Language GetLanguage();
    /// The name of the current language.
    static std::string GetLanguageName();
    /// The offered language after the current one, wrapping; the current one when not offered.
    static Language GetNextLanguage();
    /// English when the list is empty or offers English, else the first offered language.
    static Language GetMainLanguage();
    /// GetOSLanguage, logged as "Device language is " + name on the Localization channel.
    static Language GetSystemLanguage();
    /// The device language as a Language; None for a language without one.
    static Language GetOSLanguage();
    /// The start language: the stored choice when offered, else the device language (when
    /// offered or unchecked), else its override when offered, else the main language.
    static Language DetectLanguage(bool checkAvailable = true);
    /// Russian for Belarusian, Latvian, Lithuanian and Ukrainian; anything else unchanged.
    static Language GetOverrideLanguage(Language target);
    /// Spanish for Catalan, Chinese for either written form of Chinese; others by name (None
    /// without a language of that name).
    static Language FinlterNotSupported(engine::SystemLanguage target);
    /// The device language is Arabic, Indonesian, Turkish or Kazakh.
    static bool IsMuslim();

    /// The same listeners as LocalizationManager's OnLanguageLoaded.
    static void add_OnLangChange(const engine::Delegate<void(Language)>& handler);
    static void remove_OnLangChange(const engine::Delegate<void(Language)>& handler);

private:
    /// The display name in US English of the Java default locale's language ("java.util.Locale"),
    /// none (logged) when the Java calls fail.
    static std::optional<std::string> JavaLocaleDisplayLanguage();
};

}  // namespace ZUV
