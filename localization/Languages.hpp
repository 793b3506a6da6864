#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EnumTable.hpp"

namespace ZUV {

/// The framework's authority on languages: the offered list, the start language and the
/// device language. Main thread only.
class Languages {
public:
    /// A language; the stored language preference is its number and its name is used
    /// verbatim in resource paths, table columns and look-ups by name. `None`: no language.
    ENGINE_NESTED_ENUM(Language, std::int32_t, None = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4,
                       Catalan = 5, Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11,
                       Faroese = 12, Finnish = 13, French = 14, German = 15, Greek = 16, Hebrew = 17,
                       Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23,
                       Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
                       Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35,
                       Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, Hindi = 50, Filipino = 51,
                       Kazakh = 52, Taiwanese = 53)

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
