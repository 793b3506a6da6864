#include "localization/Languages.hpp"

#include <algorithm>

#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "engine/SystemInfo.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/Utils.hpp"
#include "localization/LocalizationManager.hpp"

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

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

Language Languages::GetMainLanguage() {
    const auto& list = available_languages();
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
    switch (device) {
        case SystemLanguage::Catalan: return Language::Spanish;
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return Language::Chinese;
        default: break;
    }
    // Android names the languages it cannot identify (Filipino, Kazakh, Hindi, Taiwanese)
    // only through the Java locale.
    if (device == SystemLanguage::Unknown && engine::Application::platform() == engine::RuntimePlatform::Android) {
        const auto name = JavaLocaleDisplayLanguage();
        return name ? Utils::ToEnum(*name, Language::English) : Language::English;
    }
    return engine::EnumParse<Language>(engine::EnumName(device)).value_or(Language::None);
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const auto stored = static_cast<Language>(engine::Prefs::GetInt(settings_lang_pref, 0));
    if (stored != Language::None && IsAvailable(stored)) return stored;
    const Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device)) return device;
    const Language replaced = GetOverrideLanguage(device);
    return IsAvailable(replaced) ? replaced : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
    switch (target) {
        case Language::Belarusian:
        case Language::Latvian:
        case Language::Lithuanian:
        case Language::Ukrainian: return Language::Russian;
        default: return target;
    }
}

std::optional<std::string> Languages::JavaLocaleDisplayLanguage() { return std::nullopt; }

}  // namespace ZUV
