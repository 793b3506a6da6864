/*
 * Covers how ZUVSettings loads its record from a resource file, what it derives from the record,
 * and two small components that content uses. A test writes a ProjectSettings file into its own
 * resources folder, loads it and compares the result with a default record through the registered
 * fields. A missing file is silent, a file that is no usable record gives all defaults and one
 * error, and single bad values fall back alone. The first call to settings() loads the record and
 * also sets the AwakeStatic switch, so the order of those calls matters.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeRegistry.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/DestroyWithDelay.hpp"
#include "foundation/settings/ObsoletedTemplateComponent.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::ZUVSettings;
using ZUV::ZUVSettingsData;
using ZUV::Language;
using ZUV::TextFormat;

// Turns a record into JSON through its registered fields, so one comparison covers all of them and
// a failure prints their values.
nlohmann::json Stored(const ZUVSettingsData& data) {
    return engine::TypeRegistry::Of<ZUVSettingsData>().WriteFields(&data);
}

// Settings files live in a resources folder of the test's own.
class ZUVSettingsFile : public zuv::test::FrameworkFixture {
protected:
    // The new folder is empty, so a test that does not call WriteSettings runs without a settings
    // file.
    void SetUp() override {
        FrameworkFixture::SetUp();
        resources_ = dataDir() / "resources";
        std::filesystem::create_directories(resources_);
        engine::Resources::SetRoot(resources_);
    }
    void WriteSettings(const std::string& text) {
        // The file name is the resource name "ProjectSettings" plus the ending under which data
        // assets are looked up. The stream closes at the end of the statement, before a load can
        // follow.
        std::ofstream(resources_ / "ProjectSettings.asset.json") << text;
    }
    // Counts entries of type Error alone; warnings and exceptions do not add to it.
    int ErrorCount() const {
        int count = 0;
        for (const auto& entry : log())
            if (entry.type == engine::LogType::Error) ++count;
        return count;
    }

    std::filesystem::path resources_;
};

// The JSON form of a new record pins every field's name, its place and its default at once.
TEST_F(ZUVSettingsFile, NewRecordWritesTheGoldenJsonForm) {
    std::ifstream file(contentDir() / "golden" / "ZUVSettingsData.json");
    ASSERT_TRUE(file);
    // The ordered form keeps the fields in file order. The plain json type sorts its keys and
    // would hide a field that has moved.
    const auto golden = nlohmann::ordered_json::parse(file);
    const auto written = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(ZUVSettingsData()));
    EXPECT_EQ(written.dump(2), golden.dump(2));
}

TEST_F(ZUVSettingsFile, ShippedProjectSettingsHoldTheDefaultsButTheLoaderLogAndTheLanguages) {
    engine::Resources::SetRoot(contentDir().parent_path().parent_path() / "content" / "resources");
    // Stops here if the resource is not found, since Load would answer a missing file with silent
    // defaults and the comparison below would then point at the wrong cause.
    ASSERT_TRUE(engine::Resources::Load<engine::DataAsset>("ProjectSettings"));
    const ZUVSettingsData shipped = ZUVSettings::Load("ProjectSettings");
    // The shipped game writes the scene loader's lines and offers five languages with their text
    // tables; everything else is the defaults.
    ZUVSettingsData expected;
    expected.scene_loader_debug = true;
    expected.available_languages = {Language::English, Language::Russian, Language::German, Language::Ukrainian,
                                    Language::Spanish};
    expected.locale_text_format = TextFormat::JsonSingleRoot;
    EXPECT_EQ(Stored(shipped), Stored(expected));
    EXPECT_EQ(shipped.first_scene_name, "MainMenu");
    // Loading the shipped file must not log anything either, so none of its values may be of a
    // wrong type.
    EXPECT_TRUE(log().empty()) << ::testing::PrintToString(LogLines());
}

TEST_F(ZUVSettingsFile, MissingResourceGivesTheDefaultsSilently) {
    EXPECT_EQ(Stored(ZUVSettings::Load("ProjectSettings")), Stored(ZUVSettingsData()));
    EXPECT_TRUE(log().empty());
}

// Enum fields take a name or a number, even mixed in one list: 10 is English, 53 is Taiwanese, 2
// is XmlSingleRoot and 282 is F1. A list in the file replaces the default list and is not added to
// it.
TEST_F(ZUVSettingsFile, AuthoredValuesAreReadByNameOrNumber) {
    WriteSettings(R"({
        "first_scene_name": "Garage", "transition_duration": 1.25, "audio_standard_lang": 10,
        "available_languages": ["Ukrainian", 53], "transition_method": "None", "locale_text_format": 2,
        "audio_groups": [{"isMusicLike": true, "isSoloGroup": false, "volume_multiplier": 0.5}],
        "localized_text_path": {"prefix": "main", "postfix": "Texts/"},
        "custom_global_assets_version": 0, "resized_capture_hotkey": 282, "static_awake_initialization": false
    })");
    const ZUVSettingsData data = ZUVSettings::Load("ProjectSettings");
    EXPECT_EQ(data.first_scene_name, "Garage");
    EXPECT_FLOAT_EQ(data.transition_duration, 1.25f);
    EXPECT_EQ(data.audio_standard_lang, Language::English);
    EXPECT_THAT(data.available_languages, ::testing::ElementsAre(Language::Ukrainian, Language::Taiwanese));
    EXPECT_EQ(data.transition_method, ZUV::TransitionMethod::None);
    EXPECT_EQ(data.locale_text_format, ZUV::TextFormat::XmlSingleRoot);
    EXPECT_THAT(data.audio_groups, ::testing::ElementsAre(ZUV::AudioGroupSettings(true, false, 0.5f)));
    EXPECT_EQ(data.localized_text_path, ZUV::PathInfo("Texts/", false));
    EXPECT_EQ(data.custom_global_assets_version, 0u);
    EXPECT_EQ(data.resized_capture_hotkey, engine::KeyCode::F1);
    EXPECT_FALSE(data.static_awake_initialization);
    EXPECT_EQ(data.video_player_scene_name, "VideoPlayer");  // absent fields keep their defaults
    EXPECT_TRUE(log().empty()) << ::testing::PrintToString(LogLines());
}

// The first field is complete before the text breaks off, yet it is not kept: a file that fails to
// parse gives the defaults as a whole.
TEST_F(ZUVSettingsFile, FileThatIsNotJsonGivesDefaultsAndOneErrorNamingTheFile) {
    WriteSettings("{ \"first_scene_name\": \"Garage\", ");
    EXPECT_EQ(Stored(ZUVSettings::Load("ProjectSettings")), Stored(ZUVSettingsData()));
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(CountLog("ProjectSettings.asset.json"), 1);
}

// A NUL would end the text for the parser: what follows it must not pass unread.
TEST_F(ZUVSettingsFile, ARecordFollowedByANulByteIsNotJson) {
    // The length is given because the constructor would otherwise stop at the NUL. The record
    // takes 30 characters, the line break and the NUL two more and "{garbage" eight, 40 in all.
    // The NUL is the first character of the second line, which is the 2:1 in the expected message.
    WriteSettings(std::string("{\"first_scene_name\": \"Garage\"}\n\0{garbage", 40));
    EXPECT_EQ(Stored(ZUVSettings::Load("ProjectSettings")), Stored(ZUVSettingsData()));
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(CountLog("ProjectSettings.asset.json:2:1: syntax error - NUL byte outside a string"), 1)
        << ::testing::PrintToString(LogLines());
}

// Each unreadable field falls back on its own while the valid scene name is kept. A list falls
// back as a whole when an element is wrong, as with the unknown language. The five fields share
// one error line, so a bad file does not flood the log.
TEST_F(ZUVSettingsFile, WrongFieldTypesKeepTheirDefaultsWithOneErrorNamingFileAndFields) {
    WriteSettings(R"({
        "first_scene_name": "Garage", "transition_duration": "fast", "static_awake_initialization": "no",
        "audio_groups": [{"isMusicLike": 3}], "available_languages": ["Klingon"], "custom_global_assets_version": "x"
    })");
    const ZUVSettingsData data = ZUVSettings::Load("ProjectSettings");
    EXPECT_EQ(data.first_scene_name, "Garage");
    EXPECT_FLOAT_EQ(data.transition_duration, 0.5f);
    EXPECT_TRUE(data.static_awake_initialization);
    EXPECT_EQ(data.audio_groups, ZUVSettingsData().audio_groups);
    EXPECT_EQ(data.available_languages, ZUVSettingsData().available_languages);
    EXPECT_EQ(data.custom_global_assets_version, 0xFFFFFFFFu);
    ASSERT_EQ(ErrorCount(), 1);
    const std::string line = LogLines().front();
    EXPECT_THAT(line, ::testing::HasSubstr("resources/ProjectSettings.asset.json"));
    for (const char* field : {"transition_duration", "static_awake_initialization", "audio_groups",
                              "available_languages", "custom_global_assets_version"})
        EXPECT_THAT(line, ::testing::HasSubstr(field));
}

// The start-up scene as the first scene would switch to itself and stay there for good.
TEST_F(ZUVSettingsFile, TheStartUpSceneAsTheFirstSceneIsAnErrorAndKeepsTheDefault) {
    WriteSettings(R"({"first_scene_name": "InitScene", "transition_duration": 2})");
    const ZUVSettingsData data = ZUVSettings::Load("ProjectSettings");
    EXPECT_EQ(data.first_scene_name, ZUVSettingsData().first_scene_name);
    // Only the refused scene name falls back; the other value from the same file is still taken.
    EXPECT_FLOAT_EQ(data.transition_duration, 2.0f);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_THAT(LogLines().front(),
                ::testing::HasSubstr("resources/ProjectSettings.asset.json: values that cannot be read keep their "
                                     "defaults: first_scene_name: \"InitScene\" is the start-up scene itself"));
}

// The text is valid JSON here, so this is the check on the record's shape and not the parser's
// error.
TEST_F(ZUVSettingsFile, RecordThatIsNotAnObjectGivesDefaultsAndOneError) {
    WriteSettings("[1, 2]");
    EXPECT_EQ(Stored(ZUVSettings::Load("ProjectSettings")), Stored(ZUVSettingsData()));
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(CountLog("ProjectSettings.asset.json"), 1);
}

// The settings load on their first access after the engine starts (each test's engine is fresh).
using ZUVSettingsFirstAccess = ZUVSettingsFile;

TEST_F(ZUVSettingsFirstAccess, WithoutResourceStartsWithDefaultsAndStaticStartUpEnabled) {
    const auto& s = ZUVSettings::settings();
    EXPECT_EQ(s.first_scene_name, "MainMenu");
    EXPECT_EQ(s.transition_duration, 0.5f);
    EXPECT_TRUE(ZUV::AwakeStatic::enabled());
    EXPECT_TRUE(log().empty());
    // With the switch on, Done simply returns.
    EXPECT_NO_THROW(ZUV::AwakeStatic::Done(typeid(ZUVSettingsFirstAccess)));
}

// The switch in the file takes effect only when the settings are loaded. Before that AwakeStatic
// reports itself enabled, and the call to settings() in between is what turns it off.
TEST_F(ZUVSettingsFirstAccess, StaticStartUpOffMakesDoneThrowSkipAwakeStatic) {
    WriteSettings(R"({"static_awake_initialization": false, "first_scene_name": "Garage"})");
    EXPECT_TRUE(ZUV::AwakeStatic::enabled()) << "before the settings load";
    EXPECT_EQ(ZUVSettings::settings().first_scene_name, "Garage");
    try {
        ZUV::AwakeStatic::Done(typeid(ZUVSettingsFirstAccess));
        // Reached only if Done returned, so a missing exception cannot pass unnoticed.
        ADD_FAILURE() << "Done did not throw";
    } catch (const ZUV::SkipAwakeStatic& e) {
        EXPECT_FALSE(ZUV::AwakeStatic::enabled());
        EXPECT_STREQ(e.what(), "by ZUV Settings.");
        EXPECT_TRUE(e.StackTrace().empty());
    }
}

// The version comes from the custom number unless that is one of two special values. 0xFFFFFFFF
// gives version 1 and an empty folder name. 0 derives it from the application version: "1.4"
// becomes 14, and "beta", which has no digits, becomes 1. Another number such as 27 is used as it
// is. Apart from the first case the folder is the version written as text.
TEST_F(ZUVSettingsFile, DerivedContentVersionFollowsTheCustomVersion) {
    struct Case {
        std::uint32_t custom;
        std::string appVersion;
        std::uint32_t version;
        std::string folder;
    };
    for (const Case& c : {Case{0xFFFFFFFF, "1.4", 1, ""}, Case{0, "1.4", 14, "14"}, Case{0, "beta", 1, "1"},
                          Case{27, "1.4", 27, "27"}}) {
        // Only the version text changes; the rest of the application record is carried over.
        engine::ApplicationInfo info = engine::Application::Info();
        info.version = c.appVersion;
        engine::Application::Configure(info);
        ZUVSettingsData data;
        data.custom_global_assets_version = c.custom;
        EXPECT_EQ(data.global_assets_version(), c.version) << c.custom;
        EXPECT_EQ(data.global_assets_version_folder(), c.folder) << c.custom;
    }
}

// The unlock flag is read back after each toggle, and no sender is needed for it.
// AllowedAssetBundles looks at the live record on each call, so changing the field through the
// reference takes effect at once.
TEST_F(ZUVSettingsFile, UnlockProgressToggleAndAllowedBundlesFollowTheirSources) {
    ZUVSettings::ToggleUnlockProgressInHiddenMenu(nullptr, true);
    EXPECT_TRUE(ZUVSettings::isUnlockedProgress());
    ZUVSettings::ToggleUnlockProgressInHiddenMenu(nullptr, false);
    EXPECT_FALSE(ZUVSettings::isUnlockedProgress());

    auto& settings = ZUVSettings::settings();
    const bool saved = settings.asset_bundle_storage_enabled;
    settings.asset_bundle_storage_enabled = true;
    EXPECT_TRUE(ZUVSettings::AllowedAssetBundles());
    settings.asset_bundle_storage_enabled = false;
    EXPECT_FALSE(ZUVSettings::AllowedAssetBundles());
    settings.asset_bundle_storage_enabled = saved;
}

TEST_F(ZUVSettingsFile, DoneReturnsWhileEnabledAndThrowsWhenOff) {
    ZUVSettings::settings();  // the first access sets the switch; set it afterwards
    ZUV::AwakeStatic::set_enabled(true);
    EXPECT_NO_THROW(ZUV::AwakeStatic::Done(typeid(ZUVSettingsFile)));
    ZUV::AwakeStatic::set_enabled(false);
    EXPECT_THROW(ZUV::AwakeStatic::Done(typeid(ZUVSettingsFile)), ZUV::SkipAwakeStatic);
    // The switch is static and not part of the fixture, so it is turned on again for whatever runs
    // next.
    ZUV::AwakeStatic::set_enabled(true);
}

class ZUVSettingsComponents : public zuv::test::FrameworkFixture {};

TEST_F(ZUVSettingsComponents, ObsoletedTemplateReportsItselfAndSwitchesItsObjectOff) {
    auto* object = engine::SceneObject::Create("OldSign");
    auto* component = static_cast<ZUV::ObsoletedTemplateComponent*>(object->AddComponent("ObsoletedTemplateComponent"));
    ASSERT_NE(component, nullptr);
    // The text is filled in before the first frame, because the component makes its report during
    // that frame and then switches its object off.
    engine::TypeRegistry::Of<ZUV::ObsoletedTemplateComponent>().ReadFields(component, {{"comment", "use NewSign"}},
                                                                           nullptr);
    Step();
    EXPECT_EQ(CountLog("Game object OldSign on scene " + engine::SceneManager::GetActiveScene().name() +
                       " are obsoleted: use NewSign"),
              1);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(ZUVSettingsComponents, DestroyWithDelayDestroysItsObjectAfterTheAuthoredSeconds) {
    const auto& type = engine::TypeRegistry::Of<ZUV::DestroyWithDelay>();
    auto* object = engine::SceneObject::Create("Smoke");
    // A Ref turns false once its object is destroyed, whereas the raw pointer could not be tested
    // after that.
    engine::Ref<engine::SceneObject> ref = object;
    auto* component = static_cast<ZUV::DestroyWithDelay*>(object->AddComponent("DestroyWithDelay"));
    ASSERT_NE(component, nullptr);
    EXPECT_FLOAT_EQ(component->seconds, 3.0f);
    // Shortens the default of 3 seconds to 1, so the timing below also proves that the authored
    // value is used.
    type.ReadFields(component, {{"seconds", 1.0}}, nullptr);
    Step();
    EXPECT_TRUE(ref);  // nothing happens until content calls OnStart
    ASSERT_NE(type.FindMethod("OnStart"), nullptr);
    // Looked up and called by name, the way authored content reaches it.
    type.FindMethod("OnStart")->invoke(component, {}, nullptr);
    // At 0.9 seconds the object must still be there; the next 0.2 bring the total to 1.1, just
    // past the delay of 1.
    Advance(0.9);
    EXPECT_TRUE(ref);
    Advance(0.2);
    EXPECT_FALSE(ref);
}

}  // namespace
