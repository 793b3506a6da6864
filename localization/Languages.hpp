#pragma once

#include <optional>
#include <string>
#include <vector>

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

    /// The current language (LocalizationManager::GetLanguage).
    static Language GetLanguage();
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

private:
    /// The display name in US English of the Java default locale's language, none when the
    /// Java calls fail; filled by the Java bridge's locale when it arrives.
    static std::optional<std::string> JavaLocaleDisplayLanguage();
};

}  // namespace ZUV
