/*
 * Runs LocalizationManager and Languages through start-up, switches, failed loads, look-ups and
 * listeners. StartIn sets a device language, runs the real start-up and steps frames until the
 * table is in. RecordRequests replaces the loader instead, so a test decides when a result arrives
 * by calling ResultLoadTextHandler itself. The fixture listens to the language event and keeps
 * what it hears in loaded. Settings, preferences and the manager are reached through static calls,
 * so what one step sets is seen by the steps after it.
 */
#include <string>
#include <vector>

#include "engine/Prefs.hpp"
#include "engine/SystemInfo.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "localization/Languages.hpp"
#include "localization/LocalizationManager.hpp"
#include "localization/LocalizationResources.hpp"
#include "localization_loading/InitLocalization.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::Languages;
using ZUV::LocalizationManager;
using ZUV::LocalizationText;
using Language = Languages::Language;
using engine::SystemLanguage;

class LocalizationManagerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::Localization, true);
        auto& settings = ZUV::ZUVSettings::settings();
        settings.available_languages = {Language::English, Language::Russian, Language::German, Language::French};
        settings.locale_text_format = ZUV::TextFormat::JsonSingleRoot;
        LocalizationManager::add_OnLanguageLoaded({this, &LocalizationManagerTest::Loaded});
    }

    static void Device(SystemLanguage language) {
        engine::DeviceInfo device = engine::SystemInfo::Info();
        device.language = language;
        engine::SystemInfo::Configure(device);
    }
    // Starts localization and runs frames until the table of `lang` is in.
    void StartIn(SystemLanguage device, Language lang) {
        // The device language has to be in place before Init, which picks the start language from
        // it when no language is stored.
        Device(device);
        ZUV::InitLocalization::Init();
        // FramesUntil gives a negative number when ten frames pass without the table. The
        // assertion returns from this helper alone, so the calling test goes on after a failure.
        ASSERT_GE(FramesUntil([lang] { return LocalizationManager::loaded_text_lang() == lang; }, 10), 0);
    }
    void Loaded(Language lang) { loaded.push_back(lang); }
    // Records the tables asked for instead of loading them.
    void RecordRequests() {
        // The lambda notes the language and delivers nothing, so a load stays open until the test
        // reports its result. It holds this, so the fixture must outlive its use as the loader.
        LocalizationManager::set_TextLoader([this](Language lang) { requested.push_back(lang); });
        LocalizationManager::set_storage(std::make_shared<ZUV::LocalizationResources>());
    }
    // Builds a table with the single key play. The text goes into the JSON unescaped, so it must
    // hold no quote or backslash: Jouer gives {"data": [{"key": "play", "text": "Jouer"}]}.
    static std::shared_ptr<LocalizationText> Table(const std::string& play) {
        return LocalizationText::TryParse(R"({"data": [{"key": "play", "text": ")" + play + "\"}]}",
                                          ZUV::TextFormat::JsonSingleRoot);
    }

    // Languages in the order the event named them; a switch is listed here before its table
    // arrives.
    std::vector<Language> loaded;
    // Languages the loader was asked for, in order, including the main language when it is tried
    // as a fallback.
    std::vector<Language> requested;
};

TEST_F(LocalizationManagerTest, StartUpMakesTheDeviceLanguageReadyAndStoresIt) {
    StartIn(SystemLanguage::Russian, Language::Russian);
    EXPECT_EQ(loaded, std::vector{Language::Russian});
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(Languages::GetLanguageName(), "Russian");
    EXPECT_EQ(LocalizationManager::GetString("play"), "Играть");
    // Russian is stored as 30. The default 0 differs from it, so a language that was never stored
    // fails the check.
    EXPECT_EQ(engine::Prefs::GetInt(Languages::settings_lang_pref, 0), 30);
    EXPECT_EQ(CountLog("ZUV Localization ► Initialization resources for Russian"), 1);
    EXPECT_EQ(CountLog("Error"), CountLog("Can't add sound"));
}

TEST_F(LocalizationManagerTest, ASwitchRaisesTheEventAndReplacesTheTableWhenItArrives) {
    StartIn(SystemLanguage::English, Language::English);
    Languages::SetLanguage(Language::Russian);
    // No frame has run since SetLanguage, so the event comes from within that call, ahead of the
    // Russian table awaited below.
    EXPECT_EQ(loaded, (std::vector{Language::English, Language::Russian}));
    EXPECT_EQ(CountLog("ZUV Localization ► SetLanguage: Russian"), 1);
    ASSERT_GE(FramesUntil([] { return LocalizationManager::loaded_text_lang() == Language::Russian; }, 10), 0);
    EXPECT_EQ(LocalizationManager::GetString("title"), "Вождение");
    EXPECT_EQ(engine::Prefs::GetInt(Languages::settings_lang_pref, 0), 30);

    Languages::SetLanguage(Language::Spanish);  // not offered
    EXPECT_EQ(CountLog("ZUV Localization ► Language are not available for project Spanish"), 1);
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(loaded.back(), Language::Russian);
}

TEST_F(LocalizationManagerTest, AMissingOrDamagedTableFallsBackToTheMainLanguage) {
    // Each round starts in Russian, so the wait for English can end only when the fallback table
    // arrives, not on a table left from the start.
    for (const Language lang : {Language::French, Language::German}) {
        SCOPED_TRACE(engine::EnumToString(lang));
        StartIn(SystemLanguage::Russian, Language::Russian);
        ClearLog();
        Languages::SetLanguage(lang);
        ASSERT_GE(FramesUntil([] { return LocalizationManager::loaded_text_lang() == Language::English; }, 10), 0);
        EXPECT_EQ(Languages::GetLanguage(), lang);
        EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
        EXPECT_EQ(CountLog("ZUV Localization ► Text file for " + engine::EnumToString(lang) + " not found !"), 1);
        // Brings the state back for the next round. With the stored preference left in place, the
        // next start would take that language instead of the device's Russian.
        LocalizationManager::set_storage(nullptr);
        LocalizationManager::set_localization_text(nullptr);
        engine::Prefs::DeleteKey(Languages::settings_lang_pref);
    }
}

TEST_F(LocalizationManagerTest, OnlyTheAwaitedTableOrTheMainStandInIsAccepted) {
    RecordRequests();
    LocalizationManager::InitLanguageText(Language::German);
    // The second call moves the awaited language from German to French, which makes a German
    // result late from here on.
    LocalizationManager::InitLanguageText(Language::French);
    EXPECT_EQ(requested, (std::vector{Language::German, Language::French}));

    LocalizationManager::ResultLoadTextHandler(Table("Spielen"), true, Language::German);  // late: dropped
    EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
    LocalizationManager::ResultLoadTextHandler(nullptr, false, Language::German);  // late failure: no fallback
    EXPECT_EQ(requested.size(), 2u);
    // English is taken while French is awaited, and French is still accepted after it. Once French
    // is in, the same English result changes nothing.
    LocalizationManager::ResultLoadTextHandler(Table("Play"), true, Language::English);  // stands in
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
    LocalizationManager::ResultLoadTextHandler(Table("Jouer"), true, Language::French);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Jouer");
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::French);
    LocalizationManager::ResultLoadTextHandler(Table("Play"), true, Language::English);  // late stand-in: dropped
    EXPECT_EQ(LocalizationManager::GetString("play"), "Jouer");

    LocalizationManager::InitLanguageText(Language::French);  // already loaded
    EXPECT_EQ(requested.size(), 2u);
    // German is the third request, its failure adds English as the fourth, and the failure of
    // English adds none, so the size ends at 4.
    LocalizationManager::InitLanguageText(Language::German);
    LocalizationManager::ResultLoadTextHandler(nullptr, false, Language::German);
    EXPECT_EQ(requested.back(), Language::English);
    LocalizationManager::ResultLoadTextHandler(nullptr, false, Language::English);  // the main one is not retried
    EXPECT_EQ(requested.size(), 4u);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Jouer");  // the last good table stays
}

// Once the awaited table and the main one have failed (each said once), a look-up is not early:
// labels answer their defaults without an error each; a new load makes them early again.
TEST_F(LocalizationManagerTest, AfterEveryTableFailedLookUpsAnswerDefaultsQuietly) {
    RecordRequests();
    LocalizationManager::InitLanguageText(Language::German);
    // This failure turns the wait to English, so the look-up below still counts as early and logs
    // once.
    LocalizationManager::ResultLoadTextHandler(nullptr, false, Language::German);
    ClearLog();
    EXPECT_EQ(LocalizationManager::GetString("play", "Play"), "Play");  // the main table is still awaited
    EXPECT_EQ(CountLog("early"), 1);
    LocalizationManager::ResultLoadTextHandler(nullptr, false, Language::English);
    ClearLog();
    for (int label = 0; label < 21; ++label) EXPECT_EQ(LocalizationManager::GetString("play", "Play"), "Play");
    EXPECT_EQ(CountLog("early"), 0);
    LocalizationManager::InitLanguageText(Language::French);
    EXPECT_EQ(requested.back(), Language::French);
    LocalizationManager::GetString("play", "Play");
    EXPECT_EQ(CountLog("early"), 1);
}

TEST_F(LocalizationManagerTest, EarlyLookUpsAnswerDefaultsAndSayWhy) {
    // Shared tail of the early messages. It closes the bracket around the name, so the first one
    // reads "You try to get the string [play] early." followed by the explanation.
    const std::string early = "] early. " + std::string(LocalizationManager::earlyTryMessage);
    EXPECT_EQ(LocalizationManager::GetString("play", "Play"), "Play");
    EXPECT_EQ(CountLog("ZUV Localization ► You try to get the string [play" + early), 1);
    EXPECT_EQ(LocalizationManager::GetSound("horn"), nullptr);
    EXPECT_EQ(CountLog("You try to get the AudioClip [horn" + early), 1);
    LocalizationManager::AddSound(std::make_shared<engine::SoundClip>("Horn", ""), true);
    EXPECT_EQ(CountLog("You try to add the AudioClip [Horn" + early), 1);
    LocalizationManager::AddSound(nullptr, true);
    EXPECT_EQ(CountLog("You try to add the NULL AudioClip"), 1);

    // With the format none no text table is expected, so a look-up is no longer early: it gives
    // the default, or #### without one, and logs nothing. InitLanguageText then asks the loader
    // for nothing either.
    ZUV::ZUVSettings::settings().locale_text_format = ZUV::TextFormat::none;
    ClearLog();
    EXPECT_EQ(LocalizationManager::GetString("missing"), "####");
    EXPECT_EQ(LocalizationManager::GetString("missing", "Play"), "Play");
    EXPECT_TRUE(LogLines().empty());
    RecordRequests();
    LocalizationManager::InitLanguageText(Language::English);
    EXPECT_TRUE(requested.empty());
}

TEST_F(LocalizationManagerTest, SoundsComeFromTheLanguageSetThenTheNeutralOne) {
    StartIn(SystemLanguage::Russian, Language::Russian);
    EXPECT_EQ(CountLog("ZUV Localization ► Can't add sound [hello]"), 1);  // "Hello" came first
    const auto& store = *LocalizationManager::storage();
    // Sounds are kept under lower-case names, so the clip Hello sits at hello and a second clip of
    // that name is refused. Look-ups ignore case too, which lets CLICK find click.
    EXPECT_EQ(store.language_sounds.at("hello")->name(), "Hello");
    EXPECT_EQ(LocalizationManager::GetSound("CLICK"), store.language_sounds.at("click"));
    EXPECT_EQ(LocalizationManager::GetSound("engine"), store.nonlanguage_sounds.at("engine"));
    EXPECT_EQ(LocalizationManager::GetSound("horn"), nullptr);
    EXPECT_EQ(CountLog("ZUV Localization ► Sound [horn] not found!"), 1);

    LocalizationManager::storage()->nonlanguage_sounds.clear();
    EXPECT_EQ(LocalizationManager::GetSound("horn"), nullptr);
    EXPECT_EQ(CountLog("Sound [horn] not found!"), 2);  // an empty neutral set hides nothing
    LocalizationManager::AddSound(std::make_shared<engine::SoundClip>("Horn", ""), false);
    EXPECT_NE(LocalizationManager::GetSound("horn"), nullptr);

    Languages::SetLanguage(Language::English);
    // No frames run after the switch, so the old set is dropped inside SetLanguage and not when
    // new sounds arrive.
    EXPECT_EQ(LocalizationManager::GetSound("click"), nullptr);  // the Russian set is gone
}

TEST_F(LocalizationManagerTest, LanguagesCycleAndSwitchByExactName) {
    // Two languages make the cycle visible: English leads to Russian, and Russian, the last, wraps
    // round to English.
    ZUV::ZUVSettings::settings().available_languages = {Language::English, Language::Russian};
    StartIn(SystemLanguage::English, Language::English);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::Russian);
    Languages::SetLanguageByName("russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
    Languages::SetLanguageByName("Russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
    ZUV::ZUVSettings::settings().available_languages = {Language::English};
    EXPECT_EQ(Languages::GetNextLanguage(), Language::Russian);  // not offered: itself
}

TEST_F(LocalizationManagerTest, BothEventNamesShareOneListOfListeners) {
    int calls = 0;
    // Kept in one named delegate, because the duplicate check and the later removal must be given
    // the same listener.
    const engine::Delegate<void(Language)> counter = [&calls](Language) { ++calls; };
    Languages::add_OnLangChange(counter);
    LocalizationManager::add_OnLanguageLoaded(counter);  // the same listener: listed once
    LocalizationManager::add_OnLanguageLoaded([](Language) { throw std::runtime_error("listener failed"); });
    StartIn(SystemLanguage::English, Language::English);
    EXPECT_EQ(calls, 1);
    LocalizationManager::remove_OnLanguageLoaded(counter);
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded.size(), 2u);  // a throwing listener stops none of the others
}

TEST_F(LocalizationManagerTest, LocalStorageAndPlatformNameRules) {
    ZUV::ZUVSettings::settings().localized_local_storage = {Language::Russian, Language::English};
    // The result is the position in the list, so Russian is 0 and English 1, and -1 means not
    // listed.
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::English), 1);
    EXPECT_TRUE(Languages::IsLocalStorage(Language::Russian));
    EXPECT_FALSE(Languages::IsLocalStorage(Language::German));
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);

    EXPECT_EQ(Languages::FinlterNotSupported(SystemLanguage::Catalan), Language::Spanish);
    EXPECT_EQ(Languages::FinlterNotSupported(SystemLanguage::ChineseTraditional), Language::Chinese);
    EXPECT_EQ(Languages::FinlterNotSupported(SystemLanguage::Turkish), Language::Turkish);
    for (const auto& [device, muslim] :
         {std::pair{SystemLanguage::Arabic, true}, std::pair{SystemLanguage::Turkish, true},
          std::pair{SystemLanguage::Indonesian, true}, std::pair{SystemLanguage::Russian, false}}) {
        Device(device);
        EXPECT_EQ(Languages::IsMuslim(), muslim) << engine::EnumToString(device);
    }
}

}  // namespace
