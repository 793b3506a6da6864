/*
 * Holds the part of a web request that does not depend on how the bytes are moved. Get copies the
 * current options into a new request, whose constructor ends in Begin; the transfer later fills in
 * the outcome and calls Finish. The outcome accessors go through Seen, which settles once on
 * finished or timed out and then keeps that answer.
 */
#include "engine/WebRequest.hpp"

#include "engine/Context.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

struct Options {
    WebRequestOptions value;
    bool held = false;
    /// How many `ReleaseAll` calls there were.
    std::uint64_t releases = 0;
};

const std::string kEmpty;
const std::string kTimedOut = "timed out";

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::string userAgent) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(userAgent), options()));
}

void WebRequest::Configure(WebRequestOptions options) { Context::Of<Options>().value = std::move(options); }

const WebRequestOptions& WebRequest::options() { return Context::Of<Options>().value; }

void WebRequest::HoldCompletions(bool held) { Context::Of<Options>().held = held; }

void WebRequest::ReleaseAll() {
    WaitAll();
    // Raised only after WaitAll: a request started while the count was 2 stays hidden under a hold
    // until the count reads 3.
    ++Context::Of<Options>().releases;
}

WebRequest::WebRequest(std::string url, std::string userAgent, WebRequestOptions options)
    : url_(std::move(url)),
      userAgent_(std::move(userAgent)),
      options_(std::move(options)),
      startedAt_(Time::realtimeSinceStartupAsDouble()),
      releasesAtStart_(Context::Of<Options>().releases) {
    // Last, since the transfer may read the members from another thread as soon as it starts.
    Begin();
}

WebRequest::Sight WebRequest::Seen() const {
    if (seen_ != Sight::Running) return seen_;
    const Options& shared = Context::Of<Options>();
    const bool released = !shared.held || shared.releases > releasesAtStart_;
    const double limit = std::chrono::duration<double>(options_.totalTimeout).count();
    // A released transfer that is done counts as finished even past the limit (30000 ms gives 30.0
    // s). The acquire pairs with the release in Finish, so the result, body and error written
    // before it are visible here.
    if (released && done_.load(std::memory_order_acquire)) seen_ = Sight::Finished;
    else if (Time::realtimeSinceStartupAsDouble() - startedAt_ >= limit) seen_ = Sight::TimedOut;
    return seen_;
}

WebRequestResult WebRequest::result() const {
    switch (Seen()) {
        case Sight::Finished: return result_;
        case Sight::TimedOut: return WebRequestResult::ConnectionError;
        default: return WebRequestResult::InProgress;
    }
}

const std::string& WebRequest::text() const { return Seen() == Sight::Finished ? body_ : kEmpty; }

const std::string& WebRequest::error() const {
    switch (Seen()) {
        case Sight::Finished: return error_;
        case Sight::TimedOut: return kTimedOut;
        default: return kEmpty;
    }
}

std::string WebRequest::TooLarge(const WebRequestOptions& options) {
    return "body larger than " + std::to_string(options.maxBytes) + " bytes";
}

void WebRequest::Finish() { done_.store(true, std::memory_order_release); }

}  // namespace engine
