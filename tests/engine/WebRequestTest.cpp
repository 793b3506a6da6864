/*
 * Checks web requests against a local HTTPS server: success, the limits that end a transfer,
 * certificate checks, time-outs and held completions. Each test starts with a fresh certificate, a
 * server that uses it and client options that accept it. A request is started with Get(), and its
 * outcome is read after WaitAll() or after the game clock has moved. Options and the hold switch
 * are static, so a test that changes them does so for all requests that follow.
 */
#include <chrono>
#include <optional>
#include <string>

#include "engine/WebRequest.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/HttpsServer.hpp"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;

class WebRequestTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The order matters: the data folder must exist for the file, the certificate must exist
        // for the server, and the options need the file's path.
        trusted.emplace(dataDir() / "trusted.pem");
        server.emplace(*trusted);
        engine::WebRequestOptions options;
        options.caFile = trusted->pemFile().string();
        // A small limit lets the size cases go over it with a tiny body.
        options.maxBytes = 1024;
        WebRequest::Configure(options);
    }

    // Enough for a loaded machine to answer the quick paths, short enough for the slow one.
    static void QuickTimeout() {
        // Starts from the options in force, so the certificate file and the size limit set up for
        // the test stay as they are.
        engine::WebRequestOptions options = WebRequest::options();
        options.totalTimeout = std::chrono::milliseconds(1500);
        WebRequest::Configure(options);
    }
    static std::shared_ptr<WebRequest> Fetch(const std::string& url) {
        auto request = WebRequest::Get(url);
        WebRequest::WaitAll();
        return request;
    }

    void TearDown() override {
        // The server stops before the base fixture takes down what it set up.
        server.reset();
        EngineFixture::TearDown();
    }

    // Made in SetUp, once the data folder exists.
    std::optional<zuv::test::TestCertificate> trusted;
    // Declared after the certificate it was made with, so it is also destroyed before it.
    std::optional<zuv::test::HttpsServer> server;
};

TEST_F(WebRequestTest, FetchesAVerifiedHttpsBody) {
    server->Serve("table", "{\"data\": []}");
    const auto request = WebRequest::Get(server->Url("/ok/table"));
    // Nothing has waited yet, so the request must read as unfinished with an empty text, however
    // fast the server is.
    EXPECT_EQ(request->result(), WebRequestResult::InProgress);
    EXPECT_EQ(request->text(), "");
    WebRequest::WaitAll();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "{\"data\": []}");
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequestTest, NamesTheClientOnlyWhenAsked) {
    const auto named = WebRequest::Get(server->Url("/agent"), "Mozilla/5.0 (ZUV test)");
    const auto plain = WebRequest::Get(server->Url("/agent"));
    WebRequest::WaitAll();
    EXPECT_EQ(named->text(), "Mozilla/5.0 (ZUV test)");
    // By default no client name is sent, so the server has none to echo.
    EXPECT_EQ(plain->text(), "");
}

TEST_F(WebRequestTest, EveryLimitEndsTheTransferAsAFailureWithoutABody) {
    struct Case {
        std::string path;
        WebRequestResult expected;
        std::string why;
    };
    // One byte over the limit of 1024, the smallest body that must be refused.
    server->bigBytes = 1025;
    // The size limit is tried twice because a chunked answer does not state its length beforehand:
    // there the limit can be noticed only while the bytes arrive.
    for (const Case& c : {Case{"/ok/missing", WebRequestResult::ProtocolError, "HTTP status 404"},
                          Case{"/big", WebRequestResult::DataProcessingError, "larger than 1024 bytes"},
                          Case{"/big-chunked", WebRequestResult::DataProcessingError, "larger than 1024 bytes"},
                          Case{"/to-http", WebRequestResult::ConnectionError, "Unsupported protocol"},
                          Case{"/truncated", WebRequestResult::ConnectionError, "Transferred a partial file"}}) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch(server->Url(c.path));
        EXPECT_EQ(request->result(), c.expected);
        // Bytes that came in before the failure must not show, or a caller could take part of a
        // body for the whole.
        EXPECT_EQ(request->text(), "");
        EXPECT_THAT(request->error(), ::testing::HasSubstr(c.why));
    }
    // Shortened after the loop, so the cases above keep the roomier limit and cannot fail by being
    // slow.
    QuickTimeout();
    const auto slow = Fetch(server->Url("/slow"));
    EXPECT_EQ(slow->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(slow->text(), "");
    EXPECT_THAT(slow->error(), ::testing::HasSubstr("Timeout"));
}

TEST_F(WebRequestTest, RefusesAnUntrustedCertificateAndPlainHttp) {
    zuv::test::TestCertificate other{dataDir() / "other.pem"};
    engine::WebRequestOptions options = WebRequest::options();
    // The server still presents the first certificate while the client now accepts just this other
    // one, so the handshake must fail.
    options.caFile = other.pemFile().string();
    WebRequest::Configure(options);
    server->Serve("table", "{}");
    EXPECT_EQ(Fetch(server->Url("/ok/table"))->result(), WebRequestResult::ConnectionError);

    WebRequest::Configure({});
    std::string plain = server->Url("/ok/table");
    // Replaces the 5 letters of "https" with "http" and leaves host, port and path alone, so the
    // scheme is what gets refused.
    plain.replace(0, 5, "http");
    EXPECT_EQ(Fetch(plain)->result(), WebRequestResult::ConnectionError);
    // Neither attempt got as far as a request, although the server was ready to answer that path.
    EXPECT_EQ(server->requests(), 0);
}

TEST_F(WebRequestTest, DroppingARequestAbandonsItsTransfer) {
    auto request = WebRequest::Get(server->Url("/slow"));
    request.reset();  // joins at once instead of waiting for the time limit
    WebRequest::WaitAll();
    // There is no value to compare: the test passes by getting here without a crash or a hang.
    SUCCEED();
}

TEST_F(WebRequestTest, ARequestPastItsLimitOnTheGameClockIsTimedOutAndStaysSo) {
    QuickTimeout();
    const auto slow = WebRequest::Get(server->Url("/slow"));
    // 1.4 s of game time is below the 1.5 s limit. The 0.2 s that follow bring it to 1.6 s.
    Advance(1.4);
    EXPECT_FALSE(slow->isDone());
    Advance(0.2);  // the game's clock passes the limit before the transfer's own does
    ASSERT_TRUE(slow->isDone());
    EXPECT_EQ(slow->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(slow->error(), "timed out");
    WebRequest::WaitAll();  // the transfer ends on its own limit with another error
    // The first outcome stands: the transfer's own late error must not overwrite what the game has
    // already seen.
    EXPECT_EQ(slow->error(), "timed out");
    EXPECT_EQ(slow->text(), "");
}

TEST_F(WebRequestTest, HeldCompletionsAreSeenOnlyAfterAReleaseThatFollowsTheirStart) {
    server->Serve("table", "{}");
    WebRequest::HoldCompletions(true);
    const auto first = WebRequest::Get(server->Url("/ok/table"));
    WebRequest::WaitAll();
    // Neither the finished transfer nor a second of game time may reveal the result while
    // completions are held.
    Advance(1);
    EXPECT_FALSE(first->isDone());
    EXPECT_EQ(first->result(), WebRequestResult::InProgress);
    WebRequest::ReleaseAll();
    // Started after the release, so that release does not cover it. It stays unfinished through
    // WaitAll() until the next one.
    const auto second = WebRequest::Get(server->Url("/ok/table"));
    WebRequest::WaitAll();
    EXPECT_EQ(first->result(), WebRequestResult::Success);
    EXPECT_EQ(first->text(), "{}");
    EXPECT_FALSE(second->isDone());
    WebRequest::ReleaseAll();
    EXPECT_EQ(second->result(), WebRequestResult::Success);

    // With the hold off, a request completes without any release. This also keeps the static
    // switch from reaching later tests.
    WebRequest::HoldCompletions(false);
    EXPECT_EQ(Fetch(server->Url("/ok/table"))->result(), WebRequestResult::Success);
}

}  // namespace
