/*
 * Follows the application's store record through its sources: the current one in memory, the cache
 * file, the built-in record and a refresh from the store. The fixture starts on Android with no
 * cache; a test writes the cache or calls ServeStores, which must come before Refresh since it
 * sets the hosts and the certificate file. A successful refresh changes the current record, the
 * cache file and the time stamp together, and the tests check what a failed one leaves alone.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Prefs.hpp"
#include "engine/WebRequest.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/utils/Utils.hpp"
#include "store/ApplicationInfo.hpp"
#include "store/ApplicationInfoLoader.hpp"
#include "tests/store/StorePages.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "tests/support/HttpsServer.hpp"

namespace {

namespace fs = std::filesystem;
using engine::RuntimePlatform;
using ZUV::ApplicationInfo;
using ZUV::ApplicationInfoLoader;
using ZUV::Language;

constexpr const char* kCachedRecord =
    R"({"trackName": "Car Driving", "trackId": "998877", "bundleId": "com.zuv.cardriving", "version": "1.3"})";

class ApplicationInfoTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        SetPlatform(RuntimePlatform::Android);
        // An ofstream does not create folders, so without this WriteCache could write nothing, and
        // no error would be seen.
        fs::create_directories(engine::Application::temporaryCachePath());
    }
    void TearDown() override {
        server.reset();
        FrameworkFixture::TearDown();
    }

    static void SetPlatform(RuntimePlatform platform) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
    }
    // The temporary stream is destroyed at the end of the statement, so the text is in the file
    // before the next call reads it; an earlier cache is overwritten.
    static void WriteCache(const std::string& text) { std::ofstream(ApplicationInfo::CachePath(), std::ios::binary) << text; }

    // Serves `body` as both stores' answer at the local HTTPS server.
    void ServeStores(const std::string& body) {
        certificate.emplace(dataDir() / "server.pem");
        server.emplace(*certificate);
        engine::WebRequestOptions options;
        options.caFile = certificate->pemFile().string();
        engine::WebRequest::Configure(options);
        server->Serve("Android/store/apps/details", body);
        server->Serve("iOS/us/lookup", body);
        // The Android host goes without a slash at its end and the iOS one with it, since the
        // addresses are made by plain joining: /store/apps follows the first, us/lookup the
        // second.
        ApplicationInfoLoader::SetHosts(server->Url("/ok/Android"), server->Url("/ok/iOS/"));
    }

    // Refreshes the record to its end; answers what the callback was given.
    std::shared_ptr<ApplicationInfo> Refresh() {
        // An optional around the pointer, because null is a valid answer: it tells a callback
        // given no record from one that has not run.
        std::optional<std::shared_ptr<ApplicationInfo>> given;
        const auto request = ApplicationInfo::UpdateCurrent([&](std::shared_ptr<ApplicationInfo> info) { given = info; }, true);
        EXPECT_NE(request, nullptr);
        // FramesUntil gives a negative number when its limit is reached, so 0 or more means the
        // callback ran.
        EXPECT_GE(FramesUntil([&] {
                      engine::WebRequest::WaitAll();
                      return given.has_value();
                  }),
                  0);
        return given.value_or(nullptr);
    }

    std::optional<zuv::test::TestCertificate> certificate;
    std::optional<zuv::test::HttpsServer> server;
};

TEST_F(ApplicationInfoTest, WithNoCacheFileAndNoBuiltInRecordThereIsNoneOnAndroid) {
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(RuntimePlatform::LinuxPlayer), nullptr);
}

TEST_F(ApplicationInfoTest, TheCacheFileIsReadOnceAndItsRecordBecomesCurrent) {
    WriteCache(kCachedRecord);
    const auto current = ApplicationInfo::GetCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name(), "Car Driving");
    EXPECT_EQ(current->version, "1.3");
    fs::remove(ApplicationInfo::CachePath());
    // The file is gone, so the same object can only come from memory.
    EXPECT_EQ(ApplicationInfo::GetCurrent(), current);
}

TEST_F(ApplicationInfoTest, ADamagedCacheIsSaidAndTheBuiltInRecordAnswers) {
    // Three kinds of damage: text that ends early, a list in place of an object, and a field of
    // the wrong type.
    for (const std::string damage : {"{\"trackName\": ", "[1, 2]", "{\"ipadScreenshotUrls\": 7}"}) {
        SCOPED_TRACE(damage);
        WriteCache(damage);
        // The built-in record does not become current, so each turn reads the cache again and logs
        // its own line; the log is cleared to count one per turn.
        ClearLog();
        SetPlatform(RuntimePlatform::IPhonePlayer);
        const auto current = ApplicationInfo::GetCurrent();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->trackId, "1122334455");  // the built-in one, not made current
        EXPECT_EQ(CountLog("Read AppStore Info from Cache"), 1);
    }
}

TEST_F(ApplicationInfoTest, TheIPhoneAliasIsTheTrackIdOfThisApplicationsRecordOnly) {
    SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ZUV::ConstSettings::GetApplicationAlias(RuntimePlatform::IPhonePlayer), "");  // another app's record
    // The built-in record gave no alias, and since it was not made current, the cache written now
    // is still read.
    WriteCache(kCachedRecord);
    EXPECT_EQ(ZUV::ConstSettings::GetApplicationAlias(RuntimePlatform::IPhonePlayer), "998877");
    EXPECT_EQ(ZUV::ConstSettings::GetApplicationMarketURL(), "https://apps.apple.com/app/id998877");
    EXPECT_EQ(ZUV::ConstSettings::GetApplicationAlias(RuntimePlatform::Android), "com.zuv.cardriving");
}

TEST_F(ApplicationInfoTest, ARecordWithoutTrackIdGivesNoIPhoneAlias) {
    SetPlatform(RuntimePlatform::IPhonePlayer);
    WriteCache(R"({"bundleId": "com.zuv.cardriving"})");
    EXPECT_EQ(ZUV::ConstSettings::GetApplicationAlias(RuntimePlatform::IPhonePlayer), "");
}

TEST_F(ApplicationInfoTest, WithinTwoDaysOfTheLastRefreshTheCurrentRecordAnswersAtOnce) {
    WriteCache(kCachedRecord);
    // With a stamp of this moment no request starts, and the callback runs inside UpdateCurrent
    // itself: no frame is stepped before the result is checked.
    ZUV::Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
    std::shared_ptr<ApplicationInfo> given;
    EXPECT_EQ(ApplicationInfo::UpdateCurrent([&](std::shared_ptr<ApplicationInfo> info) { given = info; }, false), nullptr);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->trackId, "998877");
}

TEST_F(ApplicationInfoTest, ARefreshReadsTheStorePageCachesItAndStampsTheTime) {
    ServeStores(zuv::test::StorePage());
    const auto refreshed = Refresh();
    ASSERT_NE(refreshed, nullptr);
    // The page holds no bundle id; it comes from the running application.
    EXPECT_EQ(refreshed->bundleId, engine::Application::identifier());
    EXPECT_EQ(refreshed->name(), "Car Driving");
    EXPECT_EQ(refreshed->version, "1.4.2");
    EXPECT_EQ(ApplicationInfo::GetCurrent(), refreshed);
    EXPECT_TRUE(engine::Prefs::HasKey(ApplicationInfo::updateTimeStampPref));
    // Read back from the file, as GetCurrent would answer from memory.
    const auto cached = ApplicationInfo::FromJson(ReadFile(ApplicationInfo::CachePath()), "test");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->description, "A city to drive in.");
    EXPECT_EQ(cached->imageURL(), "https://play-lh.example/shot1");
}

TEST_F(ApplicationInfoTest, ARefreshInProgressTakesLaterCallersOnTheSameRequest) {
    ServeStores(zuv::test::StorePage());
    int calls = 0;
    // Each callback adds 1 only when given a record, so 2 means that both callers got one from the
    // single request the server counted.
    const auto first = ApplicationInfo::UpdateCurrent([&](std::shared_ptr<ApplicationInfo> info) { calls += info != nullptr; }, false);
    const auto second = ApplicationInfo::UpdateCurrent([&](std::shared_ptr<ApplicationInfo> info) { calls += info != nullptr; }, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_GE(FramesUntil([&] {
                  engine::WebRequest::WaitAll();
                  return calls == 2;
              }),
              0);
    EXPECT_EQ(server->requests(), 1);
}

TEST_F(ApplicationInfoTest, AWrongPageIsKeptInTheDataFolderAndGivesNone) {
    const std::string page = "<html><body>Not found</body></html>";
    ServeStores(page);
    const fs::path working = fs::current_path() / ApplicationInfoLoader::kLastPageFile;
    // The working folder may hold such a file from before, so the test compares before and after
    // instead of asking for none.
    const bool workingHadOne = fs::exists(working);
    EXPECT_EQ(Refresh(), nullptr);
    EXPECT_EQ(CountLog("Parse wrong Applciation page"), 1);
    EXPECT_EQ(ReadFile(fs::path(engine::Application::persistentDataPath()) / ApplicationInfoLoader::kLastPageFile), page);
    EXPECT_EQ(fs::exists(working), workingHadOne);
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);
}

TEST_F(ApplicationInfoTest, FailedRequestsAndEmptyPagesGiveNone) {
    ServeStores("");
    EXPECT_EQ(Refresh(), nullptr);
    EXPECT_EQ(CountLog("Application info loaded empty data"), 1);
    ApplicationInfoLoader::SetHosts(server->Url("/missing"), server->Url("/missing/"));
    EXPECT_EQ(Refresh(), nullptr);
    EXPECT_EQ(CountLog("Load Application Page error:"), 1);
    // Neither failure stamps the time, so the next ordinary update is not held back for two days.
    EXPECT_FALSE(engine::Prefs::HasKey(ApplicationInfo::updateTimeStampPref));
}

TEST_F(ApplicationInfoTest, OnIPhoneTheLookupsFirstResultIsTheRecord) {
    SetPlatform(RuntimePlatform::IPhonePlayer);
    // As the lookup service answers: its ids are numbers, among fields the record does not keep.
    ServeStores(R"({"resultCount": 2, "results": [{"trackName": "Car Driving", "trackId": 555, "artistId": 77,)"
                R"( "artistName": "ZUV", "userRatingCount": 12, "version": "1.5"}, {"trackName": "Other"}]})");
    const auto refreshed = Refresh();
    ASSERT_NE(refreshed, nullptr);
    // The numbers 555 and 77 are kept as text, and artistId becomes the account id.
    EXPECT_EQ(refreshed->trackId, "555");
    EXPECT_EQ(refreshed->accountId(), "77");
    EXPECT_EQ(refreshed->version, "1.5");
    // An empty list, a missing list and an answer that is no object all end the same way.
    for (const char* empty : {R"({"results": []})", R"({"resultCount": 0})", "[]"}) {
        ClearLog();
        ServeStores(empty);
        EXPECT_EQ(Refresh(), nullptr);
        EXPECT_EQ(CountLog("AppiOSLookup is empty"), 1) << empty;
    }
}

TEST_F(ApplicationInfoTest, StoreAddressesCarryThePackageAndTheStoresLanguage) {
    ApplicationInfoLoader::SetHosts("https://store.example", "https://lookup.example/");
    EXPECT_EQ(ApplicationInfoLoader::GetAndroidAppInfoURL("com.zuv.cardriving", Language::German),
              "https://store.example/store/apps/details?id=com.zuv.cardriving&hl=de");
    EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURL("com.zuv.cardriving", Language::Japanese),
              "https://lookup.example/jp/lookup?bundleId=com.zuv.cardriving");
    // Space and & are escaped to %20 and %26; a bare & would begin another parameter of the
    // address.
    EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("12 34&x", Language::English),
              "https://lookup.example/us/lookup?id=12%2034%26x");
}

TEST_F(ApplicationInfoTest, TheStoreIsAskedAsADesktopBrowser) {
    ServeStores("");
    ApplicationInfoLoader::SetHosts(server->Url("/agent"), server->Url("/agent/"));
    // An empty callback is accepted. No frame is stepped here, since the answer is read from the
    // request itself after WaitAll.
    const auto request = ApplicationInfo::UpdateCurrent({}, true);
    ASSERT_NE(request, nullptr);
    engine::WebRequest::WaitAll();
    EXPECT_EQ(request->text(), ApplicationInfoLoader::kUserAgent);
}

TEST_F(ApplicationInfoTest, LanguagesHaveTheStoresCodes) {
    struct Case {
        Language lang;
        const char* android;
        const char* other;
    };
    // Android takes a language code and the other platform a country code, as in sv and se for
    // Swedish; Hindi falls back to the same pair as English.
    for (const Case& c : {Case{Language::Japanese, "ja", "jp"}, Case{Language::Arabic, "ar", "bh"},
                          Case{Language::Chinese, "zh", "hk"}, Case{Language::Swedish, "sv", "se"},
                          Case{Language::Russian, "ru", "ru"}, Case{Language::Turkish, "tr", "tr"},
                          Case{Language::Hindi, "en", "us"}, Case{Language::English, "en", "us"}}) {
        EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(c.lang, RuntimePlatform::Android), c.android);
        EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(c.lang, RuntimePlatform::IPhonePlayer), c.other);
    }
}

}  // namespace
