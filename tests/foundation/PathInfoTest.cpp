/*
 * Checks how a prefix, a postfix and the shared settings combine into load paths. The tests build
 * small path objects, change the settings record or the application info where a result depends on
 * them, and compare the resulting text exactly. The full path form is handed platform and version,
 * while the short form takes them from the running application, so its test configures that first.
 * A language listed as stored locally turns a remote path into a local one, but only when the
 * caller allows it. The last test works on real files in the download cache.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/Application.hpp"
#include "engine/DownloadCache.hpp"
#include "foundation/settings/PathInfo.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::PathInfo;
using ZUV::ZUVSettings;
using ZUV::Language;
using engine::RuntimePlatform;

// Tests change the shared settings record; each gets it back as it was.
class PathInfoTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Copies the whole record by value, so a test may change any field without restoring it
        // itself.
        saved_ = ZUVSettings::settings();
    }
    void TearDown() override {
        ZUVSettings::settings() = saved_;
        FrameworkFixture::TearDown();
    }
    static void Configure(RuntimePlatform platform, const std::string& version) {
        // Starts from the current info, so that only platform and version differ and the other
        // fields keep their values.
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        info.version = version;
        engine::Application::Configure(info);
    }

    ZUV::ZUVSettingsData saved_;
};

TEST_F(PathInfoTest, ConstructorsAndUniqueness) {
    const PathInfo shared("x", false);
    EXPECT_EQ(shared.prefix, "main");
    EXPECT_EQ(shared.postfix, "x");
    EXPECT_FALSE(shared.IsUnique());
    const PathInfo unique("x", true);
    EXPECT_EQ(unique.prefix, "");
    EXPECT_TRUE(unique.IsUnique());
    // A string literal converts to bool by a built-in conversion, which overload resolution
    // prefers to building a std::string, so a bool constructor could otherwise win here.
    const PathInfo both("root/", "file");  // two texts never select the bool constructor
    EXPECT_EQ(both.prefix, "root/");
    EXPECT_EQ(both.postfix, "file");

    PathInfo changed("a/", "b");
    // The flag is stored in the prefix itself: switching it overwrites "a/" with "main" or with
    // nothing, and the earlier prefix does not come back.
    changed.SetUnique(false);
    EXPECT_EQ(changed.prefix, "main");
    changed.SetUnique(true);
    EXPECT_EQ(changed.prefix, "");
}

TEST_F(PathInfoTest, EqualityAndHashCompareBothTexts) {
    const PathInfo a("main", "x");
    const PathInfo b("x", false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<PathInfo>{}(a), std::hash<PathInfo>{}(b));
    EXPECT_NE(a, PathInfo("main", "y"));
    EXPECT_NE(a, PathInfo("", "x"));
    // Both pairs join to "abc", so comparing the joined text would wrongly make them equal.
    EXPECT_NE(PathInfo("ab", "c"), PathInfo("a", "bc"));
    // a and b came from different constructors but hold the same texts, so the set keeps one of
    // them plus the one with the empty prefix.
    EXPECT_EQ(std::unordered_set<PathInfo>({a, b, PathInfo("", "x")}).size(), 2u);
    EXPECT_EQ(std::optional<PathInfo>(), std::optional<PathInfo>());
    EXPECT_NE(std::optional<PathInfo>(), std::optional<PathInfo>(a));
}

TEST_F(PathInfoTest, FullPathFormsForRemoteAndLocalContent) {
    ZUVSettings::settings().localized_local_storage = {Language::German};
    ZUVSettings::settings().global_bundle_storage_path = "https://cdn.zuvgames.com/shared/";
    struct Case {
        PathInfo path;
        Language lang;
        std::string platform, version;
        bool allowLocal;
        std::string expected;
    };
    // A remote path is prefix, platform, version, language and postfix, and an empty part drops
    // out together with its slash. German is listed as local, so with allowLocal it moves under
    // "local" and loses the version folder; without allowLocal it stays remote. Language::None
    // adds no language text. The prefix "main" is replaced by the global storage path, and an
    // empty prefix is local for a language that is not listed too.
    const Case cases[] = {
        {{"R/", "x"}, Language::English, "AndroidBundles", "14", true, "R/AndroidBundles/14/englishx"},
        {{"R/", "x"}, Language::German, "AndroidBundles", "14", true, "local/AndroidBundles/germanx"},
        {{"R/", "x"}, Language::German, "AndroidBundles", "14", false, "R/AndroidBundles/14/germanx"},
        {{"R/", "x"}, Language::None, "AndroidBundles", "", true, "R/AndroidBundles/x"},
        {{"R/", "x"}, Language::English, "", "", true, "R/englishx"},
        {{"x", false}, Language::English, "iOSBundles", "3", true, "https://cdn.zuvgames.com/shared/iOSBundles/3/englishx"},
        {{"x", true}, Language::English, "AndroidBundles", "14", true, "local/AndroidBundles/englishx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.path.Path(c.lang, "local", c.platform, c.version, false, c.allowLocal), c.expected)
            << c.path.prefix << " " << engine::EnumToString(c.lang);
}

TEST_F(PathInfoTest, ShortFormsUseRunningPlatformVersionFolderAndShippedFiles) {
    Configure(RuntimePlatform::Android, "1.4");
    // With 0 the folder comes from the application version without its dot, so "1.4" gives "14".
    // kNoVersion below leaves the folder out altogether.
    ZUVSettings::settings().custom_global_assets_version = 0;
    const PathInfo remote("https://r/", "t.json");
    EXPECT_EQ(remote.Path(Language::English), "https://r/AndroidBundles/14/englisht.json");
    ZUVSettings::settings().custom_global_assets_version = PathInfo::kNoVersion;
    EXPECT_EQ(remote.Path(Language::English), "https://r/AndroidBundles/englisht.json");

    const PathInfo local("t.json", true);
    const std::string shipped = engine::Application::streamingAssetsPath();
    EXPECT_EQ(local.Path(Language::English), shipped + "/AndroidBundles/englisht.json");
    // The version "9" is passed but does not appear, since local paths have no version folder.
    EXPECT_EQ(local.Path(Language::Russian, "P", "9", true), shipped + "/P/russiant.json");
    EXPECT_EQ(remote.ToString(), "https://r/t.json");
    EXPECT_EQ(local.ToString(), "t.json");
}

TEST_F(PathInfoTest, RootsForRemoteAndResourceLoading) {
    ZUVSettings::settings().localized_local_storage = {Language::German};
    ZUVSettings::settings().global_bundle_storage_path = "https://cdn.zuvgames.com/content/texts/";
    const PathInfo shared("x", false);
    EXPECT_EQ(shared.GetRoot(Language::English, true), "https://cdn.zuvgames.com/content/texts/");
    // No value means there is no remote root: German is local here, and the next line gets the
    // root back by disallowing local storage.
    EXPECT_EQ(shared.GetRoot(Language::German, true), std::nullopt);
    EXPECT_EQ(shared.GetRoot(Language::German, false), "https://cdn.zuvgames.com/content/texts/");
    EXPECT_EQ(shared.GetRoot(Language::None, true), "https://cdn.zuvgames.com/content/texts/");

    struct Case {
        PathInfo path;
        Language lang;
        bool forceLocal;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {shared, Language::English, false, "https://cdn.zuvgames.com/content/texts/"},
        {shared, Language::English, true, "texts/"},
        {shared, Language::German, false, "texts/"},
        {{"content/texts/", "x"}, Language::None, true, "texts/"},
        {{"texts", "x"}, Language::None, true, "texts"},
        {{"texts/", "x"}, Language::None, true, "texts/"},
        {{"x", true}, Language::English, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.path.GetRootForResource(c.lang, true, c.forceLocal), c.expected) << c.path.prefix;

    EXPECT_EQ(ZUV::ZUVSettingsData().localized_text_path.PathResource(Language::English, true, false),
              "LanguageText/Textenglish");
    EXPECT_EQ(shared.PathResource(Language::German, true, false), "texts/germanx");
    // Without a root and without a language, only the postfix is left.
    EXPECT_EQ(PathInfo("x", true).PathResource(Language::None, true, true), "x");
}

TEST_F(PathInfoTest, HttpsOnlyForAPresentHttpsRoot) {
    ZUVSettings::settings().localized_local_storage = {Language::German};
    const PathInfo https("https://r/", "x");
    EXPECT_TRUE(https.IsHttps(Language::English, true));
    EXPECT_FALSE(https.IsLocal(Language::English, true));
    EXPECT_FALSE(https.IsHttps(Language::German, true));
    EXPECT_TRUE(https.IsLocal(Language::German, true));
    EXPECT_TRUE(https.IsHttps(Language::German, false));
    // Anything but an https root counts as local, a plain http address included.
    EXPECT_TRUE(PathInfo("http://r/", "x").IsLocal(Language::English, true));
    EXPECT_TRUE(PathInfo("x", true).IsLocal(Language::English, true));
}

TEST_F(PathInfoTest, PlatformFolderNames) {
    // Editor and player of one desktop system share a folder, so both must map to the same name.
    const std::pair<RuntimePlatform, const char*> cases[] = {
        {RuntimePlatform::OSXEditor, "StandaloneOSXBundles"},
        {RuntimePlatform::OSXPlayer, "StandaloneOSXBundles"},
        {RuntimePlatform::WindowsPlayer, "StandaloneWindowsBundles"},
        {RuntimePlatform::WindowsEditor, "StandaloneWindowsBundles"},
        {RuntimePlatform::IPhonePlayer, "iOSBundles"},
        {RuntimePlatform::Android, "AndroidBundles"},
        {RuntimePlatform::LinuxPlayer, "LinuxPlayerBundles"},
    };
    for (const auto& [platform, name] : cases) EXPECT_EQ(PathInfo::GetPlatformFolderName(platform), name);
    Configure(RuntimePlatform::Android, "1.0");
    EXPECT_EQ(PathInfo::GetPlatformFolderName(), "AndroidBundles");
}

}  // namespace

namespace {

TEST_F(PathInfoTest, ClearingOtherCachedVersionsGoesByTheBundlesLastSegment) {
    // Two versions of one bundle are put on disk, so that the call has one to delete and one to
    // keep.
    const engine::Hash128 old{7, 7}, current{8, 8};
    for (const engine::Hash128& hash : {old, current}) {
        const auto path = *engine::DownloadCache::PathOf("vehicles", hash);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "bundle";
    }
    // The cache entry is named "vehicles", the text after the last slash, so the address and
    // platform folder must be ignored when looking for versions.
    ZUV::PathInfo::ClearOtherCachedVersions("https://cdn.example/AndroidBundles/vehicles", current);
    EXPECT_EQ(engine::DownloadCache::CachedVersions("vehicles"), std::vector<engine::Hash128>{current});
}

}  // namespace
