/*
 * Checks the loading of one language table from an address or from the bundled resources, with its
 * cache file, its time limit and its fallback. A local HTTPS server plays the network, and its
 * request count shows whether the cache or the download answered. Most tests go through Load(),
 * which runs frames until the loadable is done and leaves the outcome in result, success and
 * calls. For an address the path is cache, then download, then the bundled table; a downloaded
 * table is written to the cache, a bundled one is not. The client must be given the test
 * certificate before the first request.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/ContentPath.hpp"
#include "engine/Time.hpp"
#include "engine/WebRequest.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/PathInfo.hpp"
#include "localization_loading/LoadableLangText.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "tests/support/HttpsServer.hpp"

namespace {

namespace fs = std::filesystem;
using ZUV::Language;
using ZUV::LoadableLangText;
using ZUV::LocalizationText;
using ZUV::PathInfo;
using ZUV::TextFormat;

// The table the server hands out. Cache files are compared with it byte for byte, so the download
// must be stored unchanged.
const std::string kTable = R"({"data": [{"key": "play", "text": "Play"}]})";

class LoadableLangTextTest : public zuv::test::FrameworkFixture {
protected:
    // The order is fixed: the base fixture provides the data folder, the certificate is written
    // there, the server needs the certificate, and the client must accept it through caFile before
    // any download can succeed.
    void SetUp() override {
        FrameworkFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::Localization, true);
        certificate.emplace(dataDir() / "server->pem");
        server.emplace(*certificate);
        engine::WebRequestOptions options;
        options.caFile = certificate->pemFile().string();
        WebRequest::Configure(options);
        // The name is the last part of the prefix, the language in lower case and the ending:
        // "Text" + "english" + ".json".
        server->Serve("Textenglish.json", kTable);
    }

    // Loads the English table at `prefix` to its end; answers the loadable.
    std::shared_ptr<LoadableLangText> Load(const std::string& prefix, TextFormat format = TextFormat::JsonSingleRoot) {
        auto loadable = std::make_shared<LoadableLangText>(
            PathInfo(prefix, std::string()), format,
            [this](std::shared_ptr<LocalizationText> table, bool ok, Language lang) {
                // Counts over the whole test, while result and success keep just the latest load.
                // A callback that ran twice for one load would show in the total.
                ++calls;
                result = std::move(table);
                success = ok;
                EXPECT_EQ(lang, Language::English);
            },
            Language::English);
        loadable->LoadAsync();
        // Waiting for the requests inside the condition makes the number of frames independent of
        // the speed of the network. A load that is not done within 20 frames fails here.
        EXPECT_GE(FramesUntil(
                      [&] {
                          engine::WebRequest::WaitAll();
                          return loadable->isDone();
                      },
                      20),
                  0);
        return loadable;
    }
    // The path contains the application's version at the time of the call, so a path taken before
    // a version change names the old file.
    std::string CacheOf(const std::string& prefix) const { return *LoadableLangText::GetCachePath(prefix + "english"); }

    using WebRequest = engine::WebRequest;
    // Stops the server before the base fixture is torn down, since the server was built on top of
    // it.
    void TearDown() override {
        server.reset();
        FrameworkFixture::TearDown();
    }

    // Made in SetUp, once the data folder exists.
    std::optional<zuv::test::TestCertificate> certificate;
    // Declared after the certificate, so it is also destroyed first when the members go.
    std::optional<zuv::test::HttpsServer> server;
    std::shared_ptr<LocalizationText> result;
    bool success = false;
    int calls = 0;
};

TEST_F(LoadableLangTextTest, ADownloadedTableIsCachedAndReadFromTheCacheUntilTheVersionChanges) {
    const std::string root = server->Url("/ok/Text");
    Load(root);
    ASSERT_TRUE(success && result);
    EXPECT_EQ(result->Get("play"), "Play");
    EXPECT_EQ(server->requests(), 1);
    const std::string cache = CacheOf(root);
    // The version is part of the file name; that alone makes an update miss the old cache, without
    // any comparison of contents.
    EXPECT_EQ(fs::path(cache).filename(), "Textenglish" + engine::Application::version() + ".t");
    EXPECT_EQ(ReadFile(cache), kTable);

    Load(root);
    EXPECT_TRUE(success);
    EXPECT_EQ(server->requests(), 1);  // the cache answered

    engine::ApplicationInfo info = engine::Application::Info();
    // From here on CacheOf() names another file, which does not exist yet, so the next load has to
    // go to the server.
    info.version = "2.0";
    engine::Application::Configure(info);
    Load(root);
    EXPECT_TRUE(success);
    EXPECT_EQ(server->requests(), 2);
    EXPECT_EQ(ReadFile(CacheOf(root)), kTable);
    // One callback for each of the three loads, whether cache or server answered.
    EXPECT_EQ(calls, 3);
}

TEST_F(LoadableLangTextTest, ADamagedCacheIsDeletedAndTheTableFetchedAgain) {
    const std::string root = server->Url("/ok/Text");
    // An empty file, a table cut off in the middle and text that is no JSON. Each pass damages the
    // file again that the previous one had repaired.
    for (const std::string damage : {"", "{\"data\": [", "not json at all"}) {
        SCOPED_TRACE(damage);
        std::ofstream(CacheOf(root), std::ios::binary) << damage;
        const int before = server->requests();
        Load(root);
        EXPECT_TRUE(success);
        // Exactly one more request: the damaged file did not count as an answer, and the download
        // was not repeated.
        EXPECT_EQ(server->requests(), before + 1);
        EXPECT_EQ(ReadFile(CacheOf(root)), kTable);
    }
}

// A FIFO would block the start-up for good, a link would read a file of someone else: such a
// cache is not read, but said and replaced by a download.
TEST_F(LoadableLangTextTest, ACacheThatIsNoRegularFileInTheCacheFolderIsNotReadButFetchedAgain) {
    const std::string root = server->Url("/ok/Text");
    const fs::path outside = dataDir() / "outside.json";
    const std::string foreign = R"({"data": [{"key": "play", "text": "Foreign"}]})";
    std::ofstream(outside, std::ios::binary) << foreign;
    struct Case {
        const char* name;
        std::function<void(const fs::path& cache)> make;
        std::string message;
    };
    const std::string cache = CacheOf(root);
    // Each case brings a function that puts the obstacle at the cache path and the message
    // expected for it. Each message contains the path, which is why the path is worked out once
    // beforehand.
    const std::vector<Case> cases{
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         "Read cache error: cannot open \"" + cache + "\" as a regular file"},
        {"a link out of the cache folder", [&](const fs::path& file) { fs::create_symlink(outside, file); },
         "Read cache error: " + cache + " is a symbolic link out of the cache folder, not read"},
        {"over the size limit",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << kTable;
             // Grows a file that began as a good table to one byte over the limit, 64 * 1024 *
             // 1024 + 1, the smallest size that must be refused.
             fs::resize_file(file, engine::ContentPath::kMaxFileBytes + 1);
         },
         "Read cache error: \"" + cache + "\" is larger than the 64 MiB limit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last pass left, as mkfifo and create_symlink fail on an existing path.
        // For a link this removes the link and not the file it points to.
        fs::remove(cache);
        c.make(cache);
        ClearLog();
        const int before = server->requests();
        Load(root);
        EXPECT_TRUE(success);
        // The linked file would answer "Foreign", so "Play" shows that its content was not used.
        EXPECT_EQ(result->Get("play"), "Play");
        EXPECT_EQ(server->requests(), before + 1);
        EXPECT_EQ(CountLog(c.message), 1);
        // symlink_status does not follow links, so a link left in place would fail here even
        // though its target is a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache)));
        EXPECT_EQ(ReadFile(cache), kTable);
    }
    // The download replaced the link; had it been written through the link, this file would now
    // hold the table.
    EXPECT_EQ(ReadFile(outside), foreign);
}

TEST_F(LoadableLangTextTest, AFailedDownloadWithoutABundledTableGivesNoTableAndLeavesTheCacheAlone) {
    // Starts from the options in force, so that the certificate set in SetUp stays accepted.
    engine::WebRequestOptions options = WebRequest::options();
    options.totalTimeout = std::chrono::milliseconds(1500);  // the slow server's limit
    WebRequest::Configure(options);
    // Well-formed JSON without "data", which still does not count as a table.
    server->Serve("Textenglish.json", "{\"entries\": []}");
    server->Serve(
        "Empty"
        "english.json",
        "");
    // Six ways to fail: a body that is no table, an empty body, an unknown name, a reply that is
    // too slow, one that is cut short, and one that leads away from HTTPS. None of these roots
    // ends in /Texts/, so there is no bundled table to fall back on.
    for (const std::string path :
         {"/ok/Text", "/ok/Empty", "/ok/Missing", "/slow/Text", "/truncated/Text", "/to-http/Text"}) {
        SCOPED_TRACE(path);
        Load(server->Url(path));
        EXPECT_FALSE(success);
        EXPECT_EQ(result, nullptr);
        // Nothing may be cached after a failure, or the next start would read it instead of asking
        // the server.
        EXPECT_FALSE(fs::exists(CacheOf(server->Url(path))));
    }
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(CountLog("ZUV Localization ► LoadableLangText: download of " + server->Url("/slow/Textenglish.json")), 1);
}

// The test content bundles "Texts/english": the local form of any root ending in /Texts/.
TEST_F(LoadableLangTextTest, AFailedDownloadFallsBackToTheBundledTableOnceAndTheNextStartDownloadsAgain) {
    engine::WebRequestOptions options = WebRequest::options();
    options.totalTimeout = std::chrono::milliseconds(1500);  // the slow server's limit
    WebRequest::Configure(options);
    server->Serve("Bad/Texts/english.json", "{\"data\": [");
    struct Case {
        std::string root;
        std::string why;
    };
    // Each root ends in /Texts/, so the bundled table stands in whatever the cause, and the log
    // names that cause once.
    for (const Case& c : {Case{"/ok/Texts/", "HTTP status 404"}, Case{"/ok/Bad/Texts/", "the table does not parse"},
                          Case{"/slow/Texts/", "Timeout"}, Case{"/truncated/Texts/", "partial file"},
                          Case{"/to-http/Texts/", "Unsupported protocol"}}) {
        SCOPED_TRACE(c.root);
        ClearLog();
        const std::string root = server->Url(c.root);
        Load(root);
        ASSERT_TRUE(success && result);
        // The bundled text differs from the served "Play", which tells the two sources apart.
        EXPECT_EQ(result->Get("play"), "Play (bundled)");
        EXPECT_EQ(CountLog("LoadableLangText: download of " + root + "english.json failed: "), 1);
        EXPECT_EQ(CountLog("; the bundled table Texts/english stands in"), 1);
        EXPECT_EQ(CountLog(c.why), 1);
        EXPECT_FALSE(fs::exists(CacheOf(root)));
    }
    EXPECT_EQ(calls, 5);

    const std::string root = server->Url("/ok/Texts/");
    // The same address that gave a 404 above now has a table, and the next load fetches and caches
    // it.
    server->Serve("Texts/english.json", kTable);
    const int before = server->requests();
    Load(root);
    ASSERT_TRUE(success && result);
    EXPECT_EQ(result->Get("play"), "Play");
    EXPECT_EQ(server->requests(), before + 1);
    EXPECT_EQ(ReadFile(CacheOf(root)), kTable);
}

TEST_F(LoadableLangTextTest, AHeldDownloadDoesNotHoldTheLoadPastItsLimitOnTheGameClock) {
    engine::WebRequestOptions options = WebRequest::options();
    options.totalTimeout = std::chrono::milliseconds(2000);
    WebRequest::Configure(options);
    // Results of finished requests are held back, so the request cannot end the load and the
    // loadable's own limit has to.
    WebRequest::HoldCompletions(true);
    server->Serve("Texts/english.json", kTable);
    // Built by hand because Load() waits for the requests and gives up after 20 frames, while this
    // load has to run for about 120.
    auto loadable = std::make_shared<LoadableLangText>(
        PathInfo(server->Url("/ok/Texts/"), std::string()), TextFormat::JsonSingleRoot,
        [this](std::shared_ptr<LocalizationText> table, bool ok, Language) {
            ++calls;
            result = std::move(table);
            success = ok;
        },
        Language::English);
    loadable->LoadAsync();
    const int frames = FramesUntil([&] { return loadable->isDone(); }, 200);
    // 2 seconds at 60 frames are 120, with a little room on both sides for the frames in which the
    // load starts and ends.
    EXPECT_GE(frames, 119);  // two seconds of frames at 60 a second, whatever the network did
    EXPECT_LE(frames, 123);
    ASSERT_TRUE(success && result);
    // The server does offer a good table; getting the bundled one shows that the held download was
    // given up.
    EXPECT_EQ(result->Get("play"), "Play (bundled)");
    EXPECT_EQ(CountLog("failed: timed out; the bundled table Texts/english stands in"), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadableLangTextTest, AFailedCacheWriteIsReportedAndKeepsTheTable) {
    const std::string root = server->Url("/ok/Text");
    // A folder with something in it can neither be removed like a file nor replaced by one, so
    // deleting and writing both fail.
    fs::create_directories(CacheOf(root) + "/in-the-way");  // a folder where the file should go
    Load(root);
    EXPECT_TRUE(success);
    EXPECT_EQ(CountLog("LoadableLangText: Delete cache error:"), 1);
    EXPECT_EQ(CountLog("LoadableLangText: Write cache error:"), 1);
    EXPECT_TRUE(fs::is_directory(CacheOf(root)));
    // The temporary file beside the cache path must not be left behind after the failed write.
    EXPECT_FALSE(fs::exists(CacheOf(root) + ".part"));
}

TEST_F(LoadableLangTextTest, CacheNamesStayInsideTheCacheFolder) {
    const fs::path folder = fs::path(engine::Application::temporaryCachePath()) / "CachedText";
    const std::string version = engine::Application::version();
    struct Case {
        std::string url;
        std::string name;  // empty: a digest of the address
    };
    // The name is the last path segment without query and fragment, so "t?x=/../y#z" gives "t".
    // Percent signs and backslashes become underscores, which leaves no separator in the name.
    // Where the segment is ".." or there is none, a digest takes its place.
    for (const Case& c :
         {Case{"https://host/a/Textenglish", "Textenglish"}, Case{"https://host/t?x=/../y#z", "t"},
          Case{"https://host/a%2F..%2Fb", "a_2F.._2Fb"}, Case{"https://host/..", ""}, Case{"https://host/", ""},
          Case{"https://host", ""}, Case{"https://host/x\\..\\y", "x_.._y"}}) {
        SCOPED_TRACE(c.url);
        const fs::path path = *LoadableLangText::GetCachePath(c.url);
        EXPECT_EQ(path.parent_path(), folder);
        const std::string file = path.filename().string();
        // A digest is 32 characters long, followed by the version and the two characters of ".t".
        if (!c.name.empty()) EXPECT_EQ(file, c.name + version + ".t");
        else EXPECT_EQ(file.size(), 32 + version.size() + 2);
    }
}

TEST_F(LoadableLangTextTest, ResourceTablesLoadWithoutTheNetworkAndUnsupportedFormatsFail) {
    // A prefix that is no web address is looked up in the resources, with the language appended in
    // the same way.
    Load("LanguageText/Text");
    ASSERT_TRUE(success && result);
    EXPECT_EQ(result->Get("play"), "Play");
    Load("LanguageText/Missing");
    EXPECT_FALSE(success);
    for (const TextFormat format : {TextFormat::none, TextFormat::Obsolete}) {
        // The resource exists and loads in the supported format above, so the format alone causes
        // the failure.
        Load("LanguageText/Text", format);
        EXPECT_FALSE(success);
        EXPECT_EQ(CountLog("ZUV Localization ► LoadableLangText are not supported text format " +
                           engine::EnumToString(format)),
                  1);
    }
    // Two loads by path and two by format; the failed ones report back as well.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(server->requests(), 0);
}

TEST_F(LoadableLangTextTest, ProgressIsASawtoothOnTheGameTime) {
    // It is not started and has no callback: progress() depends on the clock, not on the state of
    // a load.
    const LoadableLangText loadable(PathInfo("LanguageText/Text", ""), TextFormat::JsonSingleRoot, nullptr);
    Advance(1.25);
    // The fractional part of the game time, so 1.25 seconds would give 0.25. It is worked out from
    // the clock because earlier frames may already have moved it.
    const double expected = engine::Time::timeAsDouble() - std::floor(engine::Time::timeAsDouble());
    EXPECT_FLOAT_EQ(loadable.progress(), static_cast<float>(expected));
    EXPECT_LT(loadable.progress(), 1.0f);
}

}  // namespace
