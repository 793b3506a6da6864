/*
 * Checks version numbers, store links, promo icon paths and the editor bridge against an
 * application description that the tests set for themselves. The fixture helpers take the current
 * description, change some fields and configure the engine with the result, so the platform has to
 * be set before ConstSettings is asked for a link. Captured log lines tell a reported failure from
 * a quiet empty answer. The icon path tests also look at the disk, because a successful lookup
 * leaves its folder behind.
 */
#include <fstream>
#include <optional>
#include <string>

#include "engine/Application.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/settings/EditorBridge.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::RuntimePlatform;
using ZUV::ConstSettings;

class ConstSettingsTest : public zuv::test::FrameworkFixture {
protected:
    // Starts from the current description, so fields other than the platform and the identifier,
    // such as the version and the data path, keep their values.
    static void Configure(RuntimePlatform platform, const std::string& identifier = "com.zuv.cardriving") {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        info.identifier = identifier;
        engine::Application::Configure(info);
    }
    static void SetPersistentPath(const std::filesystem::path& path) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.persistentDataPath = path;
        engine::Application::Configure(info);
    }
};

TEST_F(ConstSettingsTest, VersionNumberJoinsTheDigitsOrGivesOne) {
    // The digits are joined and all else is dropped: "1.10.2" becomes 1102 and "v3-rc4" becomes
    // 34. Text without digits, or with a number above 4294967295, gives 1. The result does not
    // order versions, since "1.10.2" yields more than "2.10", which is 210.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"1.10.2", 1102}, {"beta", 1},       {"99999999999", 1},      {"", 1},          {"1.2.3", 123},
        {"2.10", 210},    {"v3-rc4", 34},    {"4294967295", 4294967295u}, {"4294967296", 1}, {"0.0.7", 7},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;

    engine::ApplicationInfo info = engine::Application::Info();
    info.version = "2.3.1";
    engine::Application::Configure(info);
    // Without an argument the version comes from the application description set just above.
    EXPECT_EQ(ConstSettings::GetVersionNumber(), 231u);
    EXPECT_EQ(ConstSettings::kFrameworkVersion, "7.11.0");
}

TEST_F(ConstSettingsTest, MarketLinkPerPlatform) {
    // The editor and the Linux player get the Android link, while the desktop players listed last
    // have no store and get an empty one.
    const std::pair<RuntimePlatform, std::string> cases[] = {
        {RuntimePlatform::Android, "market://details?id=com.zuv.app"},
        {RuntimePlatform::LinuxPlayer, "market://details?id=com.zuv.app"},
        {RuntimePlatform::OSXEditor, "market://details?id=com.zuv.app"},
        {RuntimePlatform::IPhonePlayer, std::string(ConstSettings::kIOSStorePage) + "com.zuv.app"},
        {RuntimePlatform::OSXPlayer, ""},
        {RuntimePlatform::WindowsPlayer, ""},
    };
    for (const auto& [platform, url] : cases) {
        Configure(platform);
        EXPECT_EQ(ConstSettings::GetMarketURL("com.zuv.app"), url) << engine::EnumToString(platform);
    }
    EXPECT_TRUE(ConstSettings::kIOSStorePage.starts_with("https://"));
    // A platform without a store is a normal case, so its empty link must not log an error.
    EXPECT_TRUE(log().empty());
}

TEST_F(ConstSettingsTest, TooShortAliasIsAnErrorAndAnEmptyLink) {
    Configure(RuntimePlatform::Android);
    // One character is still too short for an alias, so it is refused just like the empty string.
    for (const char* alias : {"", "a"}) {
        ClearLog();
        EXPECT_EQ(ConstSettings::GetMarketURL(alias), "");
        EXPECT_EQ(ConstSettings::GetUTMLink(alias, "src", "med"), "");
        // Each of the two calls above logs the message once. The log is cleared per alias, or the
        // second round would count four.
        EXPECT_EQ(CountLog("ConstSettings: GetMarketURL( app_alias ) is empty"), 2);
    }
}

TEST_F(ConstSettingsTest, ReferralParametersOnlyOnAndroidWithASource) {
    Configure(RuntimePlatform::Android);
    const std::string base = "market://details?id=com.zuv.app";
    // The referrer is a single query value, so its inner = and & appear as %3D and %26; unescaped,
    // they would split it into separate parameters. The fifth argument leaves no trace in the
    // link.
    EXPECT_EQ(ConstSettings::GetUTMLink("com.zuv.app", "promo", "banner", "spring", "ignored"),
              base + "&referrer=utm_source%3Dpromo%26utm_medium%3Dbanner%26utm_campaign%3Dspring");
    // An empty medium is left out together with its separator.
    EXPECT_EQ(ConstSettings::GetUTMLink("com.zuv.app", "promo", "", "spring"),
              base + "&referrer=utm_source%3Dpromo%26utm_campaign%3Dspring");
    // Without a source the whole referrer is dropped, even though a medium and a campaign are
    // given.
    EXPECT_EQ(ConstSettings::GetUTMLink("com.zuv.app", "", "banner", "spring"), base);
    Configure(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ConstSettings::GetUTMLink("12345", "promo", "banner"), std::string(ConstSettings::kIOSStorePage) + "12345");
}

TEST_F(ConstSettingsTest, OwnStoreLinkAndAlias) {
    Configure(RuntimePlatform::Android, "com.zuv.cardriving");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "com.zuv.cardriving");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=com.zuv.cardriving&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzuv_referral");
    // The iPhone alias is empty although an identifier is configured, which is why the store link
    // below is empty and logs one error.
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IPhonePlayer), "");
    Configure(RuntimePlatform::IPhonePlayer);
    ClearLog();
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
    EXPECT_EQ(CountLog("ConstSettings: GetMarketURL( app_alias ) is empty"), 1);
}

TEST_F(ConstSettingsTest, StorageIconPathIsTheFirstSegmentInThePromoFolder) {
    const std::string folder = engine::Application::persistentDataPath() + "/ZUVPromo/";
    // The text before the first slash names the file, so "pack/icon" becomes pack.png. Dots inside
    // the segment stay, as the next case shows.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("pack/icon"), folder + "pack.png");
    EXPECT_EQ(ConstSettings::GetStorageIconPath("com.zuv.other"), folder + "com.zuv.other.png");
    // Asking for a path also creates the folder, so a caller can write the icon straight away.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ConstSettingsTest, StorageIconPathNeverLeavesItsFolder) {
    // The first segment is what counts: "/etc/passwd" and "/" have an empty one, "../escape" has
    // "..", and "a\\b/c" has one with a backslash in it. Each gives no path.
    for (const char* alias : {"", "..", "../escape", "/etc/passwd", "..\\escape", "a\\b/c", "/"})
        EXPECT_EQ(ConstSettings::GetStorageIconPath(alias), std::nullopt) << alias;
    // The alias is judged before anything is created, so a refusal leaves no folder and no log
    // line.
    EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() + "/ZUVPromo"));
    EXPECT_TRUE(log().empty());
}

TEST_F(ConstSettingsTest, StorageIconFolderThatCannotBeMadeIsReported) {
    const auto blocker = dataDir() / "file";
    // The temporary stream closes at the end of this statement, so the file is on disk before its
    // path is used. A folder cannot be made below a regular file, which forces the failure.
    std::ofstream(blocker) << "not a folder";
    SetPersistentPath(blocker);
    EXPECT_EQ(ConstSettings::GetStorageIconPath("pack/icon"), std::nullopt);
    EXPECT_EQ(CountLog("Create storage icon"), 1);
}

TEST_F(ConstSettingsTest, EditorBridgeGivesTheApplicationAnswers) {
    using ZUV::EditorBridge;
    Configure(RuntimePlatform::Android, "com.zuv.bridge");
    EXPECT_FALSE(EditorBridge::isEditor());
    EXPECT_TRUE(EditorBridge::isPlaying());
    // No stored preference is consulted here: the caller's default comes back, true or false.
    EXPECT_TRUE(EditorBridge::GetBoolEditorPrefs("k", true));
    EXPECT_FALSE(EditorBridge::GetBoolEditorPrefs("k", false));
    bool ran = false;
    // The application counts as playing, so the call is declined and the callback must not run,
    // neither now nor later in this test.
    EXPECT_FALSE(EditorBridge::DelayCallIfNotPlaying([&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(EditorBridge::StartCoroutineIfNotPlaying(nullptr));
    EXPECT_FALSE(EditorBridge::DisplayDialog("t", "m", "ok", "cancel"));
    EXPECT_EQ(EditorBridge::GetTargetPlatform(), RuntimePlatform::Android);
    // The platform argument does not change this answer, unlike GetApplicationAlias, which is
    // empty for the iPhone.
    EXPECT_EQ(EditorBridge::GetApplicationBundle(RuntimePlatform::IPhonePlayer), "com.zuv.bridge");
    EXPECT_EQ(EditorBridge::LoadAssetAtPathOrFindType<std::string>("Assets/x"), nullptr);
    EXPECT_EQ(EditorBridge::TryReplaceScriptLinkInAsset<std::string>("Assets/x", "guid"), nullptr);
}

}  // namespace
