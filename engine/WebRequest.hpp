#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EnumTable.hpp"

namespace engine {

/// How a web request ended.
ENGINE_ENUM(WebRequestResult, int, InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3,
            DataProcessingError = 4)

/// Limits every web request obeys; set by the application at start-up and by tests.
struct WebRequestOptions {
    /// Certificates to trust instead of the system store; empty: the system store.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{10000};
    /// The whole transfer, redirects included.
    std::chrono::milliseconds totalTimeout{30000};
    /// A transfer slower than `lowSpeedBytes` a second for `lowSpeedTime` is abandoned.
    long lowSpeedBytes = 16;
    std::chrono::seconds lowSpeedTime{10};
    /// Bodies larger than this are refused while they arrive.
    std::size_t maxBytes = 16u << 20;
    long maxRedirects = 5;
};

/// An HTTPS GET that runs beside the game (on a thread of its own on the desktop, through the
/// browser's fetch on the web) and is polled from the main thread. Only https
/// addresses are fetched, redirects included; certificates are verified; a status outside
/// 2xx is a protocol error. Dropping the last reference abandons a transfer in flight.
/// A request not seen ended once `totalTimeout` has passed on the game's real-time clock is
/// a connection error ("timed out"), so a simulated clock bounds the wait too. What the main
/// thread sees first stays: a request does not change its outcome once seen ended.
class WebRequest {
public:
    /// Starts fetching `url`, naming the client `userAgent` in the request (empty: libcurl's
    /// default of no such header).
    static std::shared_ptr<WebRequest> Get(std::string url, std::string userAgent = {});

    static void Configure(WebRequestOptions options);
    static const WebRequestOptions& options();
    /// Blocks until every request started so far has finished (tests and shutdown); returns at
    /// once in the browser, whose main thread cannot wait.
    static void WaitAll();
    /// Held: a finished transfer is seen ended only after a `ReleaseAll` that follows its start,
    /// so that the frame it is seen in does not depend on the network (scripted sessions).
    static void HoldCompletions(bool held);
    /// Waits for every transfer in flight (`WaitAll`) and lets the held ones be seen ended.
    static void ReleaseAll();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    const std::string& url() const { return url_; }
    bool isDone() const { return Seen() != Sight::Running; }
    /// InProgress until done.
    WebRequestResult result() const;
    /// The HTTP status of the last response; 0 before one arrived.
    long responseCode() const { return Seen() == Sight::Finished ? responseCode_ : 0; }
    /// The body received; complete only once done with Success.
    const std::string& text() const;
    /// Why it failed; empty on success or while running.
    const std::string& error() const;

private:
    enum class Sight { Running, Finished, TimedOut };

    WebRequest(std::string url, std::string userAgent, WebRequestOptions options);
    /// Starts the platform's transfer (engine/WebTransferCurl.cpp, engine/web/WebTransferFetch.cpp).
    void Begin();
    /// The transfer's thread (desktop).
    void Run();
    /// Publishes the outcome filled in by the transfer.
    void Finish();
    static std::string TooLarge(const WebRequestOptions& options);
    /// What the main thread sees now, fixed once it is not Running.
    Sight Seen() const;

    std::string url_;
    std::string userAgent_;
    WebRequestOptions options_;
    std::string body_;
    std::string error_;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::atomic<bool> done_{false};
    std::atomic<bool> abandoned_{false};
    double startedAt_ = 0;          // the game's real-time clock
    std::uint64_t releasesAtStart_ = 0;
    mutable Sight seen_ = Sight::Running;  // main thread only
    void* transfer_ = nullptr;  // the platform's handle: a thread, a browser fetch

    friend struct WebTransfer;
};

}  // namespace engine
