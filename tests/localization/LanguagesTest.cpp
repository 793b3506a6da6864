/*
 * Checks how the game's language is chosen from the stored preference, the device language, the
 * offered list and, on Android, the Java locale. The helpers write these inputs into process-wide
 * state, and the tests then ask Languages for the outcome. Two ways of asking are kept apart:
 * DetectLanguage checks its result against the offered list, while GetLanguage without a stored
 * choice may answer with a device language that is not offered. The tables of cases run in one
 * process state, so each pass sets again what it depends on.
 */
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "engine/SystemInfo.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "localization/Languages.hpp"
#include "localization/LocalizationManager.hpp"
#include "platform/java/AndroidSystem.hpp"
#include "platform/java/JavaBridge.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::Languages;
using ZUV::LocalizationManager;
using Language = Languages::Language;
using engine::SystemLanguage;

class LanguagesTest : public zuv::test::FrameworkFixture {
protected:
    static void Offer(std::vector<Language> list) { ZUV::ZUVSettings::settings().available_languages = std::move(list); }
    // Copies the current device and application data and replaces just the language and the
    // platform. Because the platform defaults to Linux, a call without it also undoes an earlier
    // switch to Android.
    static void Device(SystemLanguage language, engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer) {
        engine::DeviceInfo device = engine::SystemInfo::Info();
        device.language = language;
        engine::SystemInfo::Configure(device);
        engine::ApplicationInfo app = engine::Application::Info();
        app.platform = platform;
        engine::Application::Configure(app);
    }
    // Writes the enum's number where a player's choice is kept. Storing None counts as having no
    // choice.
    static void Store(Language lang) { engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(lang)); }
};

TEST_F(LanguagesTest, DeviceLanguagesMapByNameWithTheFixedExceptions) {
    struct Case {
        SystemLanguage device;
        engine::RuntimePlatform platform;
        Language expected;
    };
    const auto desktop = engine::RuntimePlatform::LinuxPlayer, android = engine::RuntimePlatform::Android;
    // Most pairs share a name on both sides. The exceptions are Hugarian, which the device enum
    // spells differently, Catalan, which becomes Spanish, and the two Chinese variants, which
    // become one. Afrikaans has no counterpart and gives None even on Android, so the Java locale
    // is asked for Unknown alone.
    for (const Case c : {Case{SystemLanguage::German, desktop, Language::German},
                         Case{SystemLanguage::SerboCroatian, android, Language::SerboCroatian},
                         Case{SystemLanguage::Hugarian, desktop, Language::Hungarian},
                         Case{SystemLanguage::Vietnamese, desktop, Language::Vietnamese},
                         Case{SystemLanguage::Catalan, android, Language::Spanish},
                         Case{SystemLanguage::ChineseSimplified, desktop, Language::Chinese},
                         Case{SystemLanguage::ChineseTraditional, android, Language::Chinese},
                         Case{SystemLanguage::Afrikaans, android, Language::None},
                         Case{SystemLanguage::Unknown, desktop, Language::None},
                         // The Java locale's default is English until the phone says otherwise.
                         Case{SystemLanguage::Unknown, android, Language::English}}) {
        SCOPED_TRACE(engine::EnumToString(c.device) + " on " + engine::EnumToString(c.platform));
        Device(c.device, c.platform);
        EXPECT_EQ(Languages::GetOSLanguage(), c.expected);
    }
}

TEST_F(LanguagesTest, AnUnidentifiedLanguageOnAPhoneIsTheJavaLocalesDisplayLanguage) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // Four locale codes lead to a language of ours; "xx" leads to none and ends in English rather
    // than None.
    for (const Case c : {Case{"kk", Language::Kazakh}, Case{"fil", Language::Filipino}, Case{"hi", Language::Hindi},
                         Case{"uk", Language::Ukrainian}, Case{"xx", Language::English}}) {
        SCOPED_TRACE(c.locale);
        platform::java::AndroidSystem::SetDefaultLanguage(c.locale);
        Device(SystemLanguage::Unknown, engine::RuntimePlatform::Android);
        EXPECT_EQ(Languages::GetOSLanguage(), c.expected);
        // The locale set above stays in force, so None here shows that it is not consulted on this
        // platform.
        Device(SystemLanguage::Unknown, engine::RuntimePlatform::LinuxPlayer);
        EXPECT_EQ(Languages::GetOSLanguage(), Language::None) << "off the phone there is no Java locale";
    }
    // Five cases with one Android lookup each. The lookups on Linux add nothing, and the locale is
    // asked anew each time rather than remembered.
    EXPECT_EQ(platform::java::JavaBridge::CountCalls("java.util.Locale", "getDefault"), 5u);
}

TEST_F(LanguagesTest, AFailingJavaLocaleGivesEnglishAndIsLogged) {
    // A working lookup would give Kazakh here, so the English found below can only come from the
    // failure path.
    platform::java::AndroidSystem::SetDefaultLanguage("kk");
    platform::java::JavaBridge::RemoveClass("java.util.Locale");
    Device(SystemLanguage::Unknown, engine::RuntimePlatform::Android);
    EXPECT_EQ(Languages::GetOSLanguage(), Language::English);
    EXPECT_EQ(CountLog("Languages"), 1);
    EXPECT_EQ(CountLog("class not found: java.util.Locale"), 1);
}

// The device's language names must line up with ours: every language the device can report by
// name is recognised as itself (Catalan aside), on and off Android.
TEST_F(LanguagesTest, EveryDeviceLanguageOfTheSameNameIsRecognised) {
    int named = 0;
    for (const auto& entry : engine::EnumEntries<Language>()) {
        // Goes through our languages and looks for a device language spelled the same; names that
        // only we have are passed over.
        const auto device = engine::EnumParse<SystemLanguage>(entry.name);
        if (!device || *device == SystemLanguage::Catalan) continue;
        ++named;
        for (const auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
            SCOPED_TRACE(std::string(entry.name) + " on " + engine::EnumToString(platform));
            Device(*device, platform);
            EXPECT_EQ(Languages::GetOSLanguage(), entry.value);
        }
    }
    // Guards the loop itself. If names drifted apart, entries would be skipped without a failing
    // check, and this count would drop.
    EXPECT_EQ(named, 38);  // all but None, Catalan and the four the Java locale names
}

TEST_F(LanguagesTest, MainLanguageIsEnglishUnlessTheListLacksIt) {
    // An empty list does not mean that English is missing: the answer is still English, and
    // nothing is read from the empty list.
    Offer({});
    EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
    Offer({Language::Russian, Language::English});
    EXPECT_EQ(Languages::GetMainLanguage(), Language::English);
    // Without English the first entry is taken, so the order of the list matters here, while in
    // the case above it did not.
    Offer({Language::Russian, Language::Spanish});
    EXPECT_EQ(Languages::GetMainLanguage(), Language::Russian);
}

TEST_F(LanguagesTest, StartLanguageFollowsStoredChoiceThenDeviceThenOverrideThenMain) {
    struct Case {
        std::vector<Language> offered;
        Language stored;
        SystemLanguage device;
        Language expected;
    };
    const std::vector<Language> enRu{Language::English, Language::Russian};
    // With English and Russian offered, Ukrainian, Belarusian, Latvian and Lithuanian devices
    // start in Russian, while a German one starts in the main language, English. The override also
    // needs its target on the list: a Latvian device with German and Spanish offered gets German,
    // the first entry.
    for (const Case& c : {Case{enRu, Language::None, SystemLanguage::Ukrainian, Language::Russian},
                          Case{enRu, Language::None, SystemLanguage::Belarusian, Language::Russian},
                          Case{enRu, Language::None, SystemLanguage::Latvian, Language::Russian},
                          Case{enRu, Language::None, SystemLanguage::Lithuanian, Language::Russian},
                          Case{enRu, Language::None, SystemLanguage::German, Language::English},
                          Case{enRu, Language::None, SystemLanguage::Russian, Language::Russian},
                          Case{{Language::Russian, Language::Spanish}, Language::None, SystemLanguage::German,
                               Language::Russian},
                          Case{{Language::German, Language::Spanish}, Language::None, SystemLanguage::Latvian,
                               Language::German},
                          Case{enRu, Language::Russian, SystemLanguage::English, Language::Russian},
                          // A stored choice that is no longer offered is ignored.
                          Case{enRu, Language::French, SystemLanguage::Ukrainian, Language::Russian},
                          Case{enRu, static_cast<Language>(45), SystemLanguage::English, Language::English}}) {
        SCOPED_TRACE(engine::EnumToString(c.stored) + " / " + engine::EnumToString(c.device));
        Offer(c.offered);
        // Written on each pass, None included, so that a choice from an earlier case cannot carry
        // over.
        Store(c.stored);
        Device(c.device);
        EXPECT_EQ(Languages::DetectLanguage(), c.expected);
    }
}

TEST_F(LanguagesTest, WithoutAStoreTheCurrentLanguageIsDetectedWithoutCheckingTheList) {
    Offer({Language::English, Language::Russian});
    Device(SystemLanguage::German);
    // German is the device's language but is not on the list. The two getters answer with it all
    // the same, whereas DetectLanguage below falls back to English.
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::German);
    EXPECT_EQ(Languages::GetLanguage(), Language::German);
    EXPECT_EQ(Languages::DetectLanguage(), Language::English);

    Store(Language::Russian);
    // A stored choice that is on the list takes effect at once, over the language detected before.
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    Store(Language::French);
    // French is not offered, so the stored value is passed over and the answer is again the
    // detected German, not the main language.
    EXPECT_EQ(Languages::GetLanguage(), Language::German);
}

TEST_F(LanguagesTest, SystemLanguageIsLoggedOnTheLocalizationChannel) {
    // The message goes to this channel, which is therefore switched on before the language is
    // asked for.
    ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::Localization, true);
    Device(SystemLanguage::Ukrainian);
    EXPECT_EQ(Languages::GetSystemLanguage(), Language::Ukrainian);
    EXPECT_EQ(CountLog("ZUV Localization ► Device language is Ukrainian"), 1);
}

}  // namespace
