/*
 * Decides which language the game uses and gives the rest of the code one place to ask about
 * languages. DetectLanguage picks one from the stored choice, the device and the product's list,
 * in that order. Loading, the current language and the change event belong to LocalizationManager,
 * to which the calls here are passed on. Device languages are first translated into the game's own
 * enumeration, by name or through the Java locale.
 */
#include "localization/Languages.hpp"

#include <algorithm>

#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "engine/SystemInfo.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/Utils.hpp"
#include "localization/LocalizationManager.hpp"
#include "platform/java/JavaBridge.hpp"

namespace ZUV {

using Language = Languages::Language;
using engine::SystemLanguage;

const std::vector<Language>& Languages::available_languages() {
    return ZUVSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    const auto& list = available_languages();
    return std::find(list.begin(), list.end(), lang) != list.end();
}

int Languages::IndexOfLocalStorage(Language lang) {
    // None gives -1 even if the list contains it. The position is that in localized_local_storage,
    // which is a different list from the available languages.
    if (lang == Language::None) return -1;
    const auto& list = ZUVSettings::settings().localized_local_storage;
    const auto it = std::find(list.begin(), list.end(), lang);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Languages::SaveSetting(Language lang) {
    // Stores the enumerator's number, which DetectLanguage casts back, so renumbering Language
    // would change the meaning of choices already saved.
    engine::Prefs::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

void Languages::SetLanguage(Language lang) {
    Utility::ZUVDebugExtensions::Log(Utility::ZUVDebug::Localization, "SetLanguage: " + engine::EnumToString(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(const std::string& lname) {
    for (const Language lang : available_languages())
        if (engine::EnumName(lang) == lname) return SetLanguage(lang);
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string Languages::GetLanguageName() { return engine::EnumToString(GetLanguage()); }

Language Languages::GetNextLanguage() {
    const Language current = GetLanguage();
    const auto& list = available_languages();
    const auto it = std::find(list.begin(), list.end(), current);
    // Also covers an empty list, so the step below has a valid position to start from.
    if (it == list.end()) return current;
    // Wraps around: with English, French and German offered, German is followed by English.
    return std::next(it) == list.end() ? list.front() : *std::next(it);
}

Language Languages::GetMainLanguage() {
    const auto& list = available_languages();
    // An empty list is answered here, which keeps front() below from being called on it.
    if (list.empty() || IsAvailable(Language::English)) return Language::English;
    return list.front();
}

Language Languages::GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    Utility::ZUVDebugExtensions::Log(Utility::ZUVDebug::Localization,
                                     "Device language is " + engine::EnumToString(lang));
    return lang;
}

Language Languages::GetOSLanguage() {
    const SystemLanguage device = engine::SystemInfo::systemLanguage();
    // Android names the languages it cannot identify (Filipino, Kazakh, Hindi, Taiwanese)
    // only through the Java locale.
    if (device == SystemLanguage::Unknown && engine::Application::platform() == engine::RuntimePlatform::Android) {
        const auto name = JavaLocaleDisplayLanguage();
        // A failed Java call and a name that matches no language both end as English.
        return name ? Utils::ToEnum(*name, Language::English) : Language::English;
    }
    return FinlterNotSupported(device);
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const auto stored = static_cast<Language>(engine::Prefs::GetInt(settings_lang_pref, 0));
    // A stored language that is no longer offered is passed over, whatever checkAvailable says.
    if (stored != Language::None && IsAvailable(stored)) return stored;
    const Language device = GetSystemLanguage();
    // Without the check the device's language is returned even if the product does not offer it.
    if (!checkAvailable || IsAvailable(device)) return device;
    const Language replaced = GetOverrideLanguage(device);
    // A Ukrainian device with English and Russian offered gets Russian. With German and French
    // offered, Russian is missing too, and the main language, German, is taken.
    return IsAvailable(replaced) ? replaced : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
    switch (target) {
        case Language::Belarusian:
        case Language::Latvian:
        case Language::Lithuanian:
        case Language::Ukrainian: return Language::Russian;
        // Returned unchanged, so DetectLanguage finds it unavailable once more and falls back to
        // the main language.
        default: return target;
    }
}

Language Languages::FinlterNotSupported(SystemLanguage target) {
    switch (target) {
        case SystemLanguage::Catalan: return Language::Spanish;
        // Both scripts share the one Chinese entry of the game's enumeration.
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return Language::Chinese;
        // The two enumerations are matched by enumerator name, not by number; a name without a
        // counterpart becomes None.
        default: return engine::EnumParse<Language>(engine::EnumName(target)).value_or(Language::None);
    }
}

bool Languages::IsMuslim() {
    // Goes by the device's language, so the language chosen in the game does not affect the
    // answer.
    switch (GetOSLanguage()) {
        case Language::Arabic:
        case Language::Indonesian:
        case Language::Turkish:
        case Language::Kazakh: return true;
        default: return false;
    }
}

void Languages::add_OnLangChange(const engine::Delegate<void(Language)>& handler) {
    // This is the same load event that the text components listen to, so a handler added here runs
    // on loads, not on requests.
    LocalizationManager::add_OnLanguageLoaded(handler);
}

void Languages::remove_OnLangChange(const engine::Delegate<void(Language)>& handler) {
    LocalizationManager::remove_OnLanguageLoaded(handler);
}

std::optional<std::string> Languages::JavaLocaleDisplayLanguage() {
    using platform::java::JavaClass;
    try {
        const JavaClass locale("java.util.Locale");
        const auto current = platform::java::JavaObject::From(locale.CallStatic("getDefault"));
        // Asking for the name in the US locale gives it in English, such as "Hindi", which
        // GetOSLanguage can match with an enumerator. In the device's own locale it would come in
        // the local script.
        return platform::java::JavaAs<std::string>(current.Call("getDisplayLanguage", {locale.GetStatic("US")}));
    } catch (const platform::java::JavaException& e) {
        Utils::LogException(e, "Languages");
        return std::nullopt;
    }
}

}  // namespace ZUV
