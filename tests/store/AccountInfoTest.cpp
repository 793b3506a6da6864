/*
 * Checks how the first application of a developer's page is found, both in plain text and over
 * HTTPS. The table test feeds made-up pages straight to the reader, while the fixture test runs a
 * whole request against a local server: hosts and certificate are set first, then comes the
 * request, then frames until the callback has run. That callback runs for a failed request too, so
 * the wait ends in both cases.
 */
#include <optional>
#include <string>

#include "engine/WebRequest.hpp"
#include "store/AccountInfo.hpp"
#include "store/ApplicationInfoLoader.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "tests/support/HttpsServer.hpp"

namespace {

using engine::RuntimePlatform;
using ZUV::AccountInfo;

const std::string kAndroidLink = "<a href=\"/store/apps/details?id=com.zuv.first\">";
const std::string kIOSLink = "https://apps.apple.com/us/app/first &quot;targetId&quot;:&quot;123456&quot;";

// `link` at `at` in a page of `size` bytes.
std::string PageWith(const std::string& link, std::size_t at, std::size_t size) {
    std::string page(size, ' ');
    // Overwrites as many spaces as the link has bytes, so the page keeps exactly `size` bytes as
    // long as the link fits before its end.
    page.replace(at, link.size(), link);
    return page;
}

TEST(AccountInfo, ALongPageIsReadWithinItsWindowAndAShortOneWhole) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        std::string page;
        std::optional<std::string> package;
    };
    const auto android = RuntimePlatform::Android;
    const auto ios = RuntimePlatform::IPhonePlayer;
    for (const Case& c : {
             // The length of the page decides what is read: a link at byte 10 is found in a page
             // of 209999 bytes, but one at byte 1000 of 300000 is not. On iOS a link at 20000 of
             // 200000 is found and one at 150000 is missed.
             Case{"short android", android, "<p>" + kAndroidLink, "com.zuv.first"},
             Case{"android in window", android, PageWith(kAndroidLink, 200000, 300000), "com.zuv.first"},
             Case{"android in the skipped head", android, PageWith(kAndroidLink, 1000, 300000), std::nullopt},
             Case{"android in the tail", android, PageWith(kAndroidLink, 290000, 300000), std::nullopt},
             Case{"android just too short for the window", android, PageWith(kAndroidLink, 10, 209999), "com.zuv.first"},
             Case{"short ios", ios, kIOSLink, "123456"},
             Case{"ios in window", ios, PageWith(kIOSLink, 20000, 200000), "123456"},
             Case{"ios in the tail", ios, PageWith(kIOSLink, 150000, 200000), std::nullopt},
             Case{"ios without the app address", ios, "&quot;targetId&quot;:&quot;1&quot;", std::nullopt},
             Case{"unclosed", android, "<a href=\"/store/apps/details?id=com.zuv", std::nullopt},
         }) {
        EXPECT_EQ(AccountInfo::ReadMostImportantApp(c.page, c.platform), c.package) << c.name;
    }
}

class AccountInfoTest : public zuv::test::FrameworkFixture {
protected:
    void TearDown() override {
        // The server goes before the framework is taken down, and before the certificate it was
        // made from.
        server.reset();
        FrameworkFixture::TearDown();
    }
    std::optional<zuv::test::TestCertificate> certificate;
    std::optional<zuv::test::HttpsServer> server;
};

TEST_F(AccountInfoTest, TheDevelopersPageIsFetchedAndItsFirstApplicationGiven) {
    certificate.emplace(dataDir() / "server.pem");
    server.emplace(*certificate);
    engine::WebRequestOptions options;
    options.caFile = certificate->pemFile().string();
    engine::WebRequest::Configure(options);
    server->Serve("Android/store/apps/dev", "<p>" + kAndroidLink);
    ZUV::ApplicationInfoLoader::SetHosts(server->Url("/ok/Android"), server->Url("/ok/iOS/"));
    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // package.
    std::optional<std::optional<std::string>> given;
    auto account = std::make_shared<AccountInfo>(RuntimePlatform::Android,
                                                 [&](std::optional<std::string> package) { given = package; });
    const auto request = account->LoadMostImportantApp("store/apps/dev?id=42");
    ASSERT_NE(request, nullptr);
    EXPECT_NE(request->url().find("/store/apps/dev?id=42&hl=en"), std::string::npos);
    account.reset();  // the request's routine keeps it
    EXPECT_GE(FramesUntil([&] {
                  engine::WebRequest::WaitAll();
                  return given.has_value();
              }),
              0);
    EXPECT_EQ(*given, "com.zuv.first");

    // Emptied so that the second wait cannot end on the first answer.
    given.reset();
    account = std::make_shared<AccountInfo>(RuntimePlatform::Android, [&](std::optional<std::string> p) { given = p; });
    ZUV::ApplicationInfoLoader::SetHosts(server->Url("/missing"), server->Url("/missing/"));
    account->LoadMostImportantApp("store/apps/dev?id=42");
    EXPECT_GE(FramesUntil([&] {
                  engine::WebRequest::WaitAll();
                  return given.has_value();
              }),
              0);
    EXPECT_EQ(*given, std::nullopt);
    EXPECT_EQ(CountLog("Load Account page error:"), 1);
}

}  // namespace
