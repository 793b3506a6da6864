#include "engine/WebRequest.hpp"

#include <condition_variable>
#include <mutex>

#include <curl/curl.h>

#include "engine/Context.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

// Requests in flight, across threads; WaitAll waits for the count to reach zero.
struct InFlight {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};

InFlight& Flight() {
    static InFlight flight;
    return flight;
}

struct Options {
    WebRequestOptions value;
    bool held = false;
    /// How many `ReleaseAll` calls there were.
    std::uint64_t releases = 0;
};

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const std::string kEmpty;
const std::string kTimedOut = "timed out";

std::string TooLarge(const WebRequestOptions& options) {
    return "body larger than " + std::to_string(options.maxBytes) + " bytes";
}

}  // namespace

// The transfer's callbacks, with access to the request they fill.
struct WebTransfer {
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* target) {
        auto* request = static_cast<WebRequest*>(target);
        const std::size_t bytes = size * count;
        if (request->body_.size() + bytes > request->options_.maxBytes) {
            request->error_ = TooLarge(request->options_);
            return 0;  // a short write makes curl stop the transfer
        }
        request->body_.append(data, bytes);
        return bytes;
    }

    static int Progress(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<WebRequest*>(target)->abandoned_.load(std::memory_order_relaxed) ? 1 : 0;
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::string userAgent) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(userAgent), options()));
}

void WebRequest::Configure(WebRequestOptions options) { Context::Of<Options>().value = std::move(options); }

const WebRequestOptions& WebRequest::options() { return Context::Of<Options>().value; }

void WebRequest::WaitAll() {
    auto& flight = Flight();
    std::unique_lock lock(flight.mutex);
    flight.idle.wait(lock, [&] { return flight.count == 0; });
}

void WebRequest::HoldCompletions(bool held) { Context::Of<Options>().held = held; }

void WebRequest::ReleaseAll() {
    WaitAll();
    ++Context::Of<Options>().releases;
}

WebRequest::WebRequest(std::string url, std::string userAgent, WebRequestOptions options)
    : url_(std::move(url)),
      userAgent_(std::move(userAgent)),
      options_(std::move(options)),
      startedAt_(Time::realtimeSinceStartupAsDouble()),
      releasesAtStart_(Context::Of<Options>().releases) {
    GlobalInit();
    {
        std::lock_guard lock(Flight().mutex);
        ++Flight().count;
    }
    worker_ = std::thread([this] { Run(); });
}

WebRequest::~WebRequest() {
    abandoned_ = true;
    if (worker_.joinable()) worker_.join();
}

WebRequest::Sight WebRequest::Seen() const {
    if (seen_ != Sight::Running) return seen_;
    const Options& shared = Context::Of<Options>();
    const bool released = !shared.held || shared.releases > releasesAtStart_;
    const double limit = std::chrono::duration<double>(options_.totalTimeout).count();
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

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    CURLcode code = CURLE_FAILED_INIT;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        if (!userAgent_.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options_.maxRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytes);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.lowSpeedTime.count()));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebTransfer::Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebTransfer::Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);
        curl_easy_cleanup(curl);
    }
    if (code != CURLE_OK) {
        result_ = code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED ? WebRequestResult::DataProcessingError
                                                                               : WebRequestResult::ConnectionError;
        // An announced length over the cap is refused before the body arrives.
        if (code == CURLE_FILESIZE_EXCEEDED) error_ = TooLarge(options_);
        if (error_.empty()) error_ = curl_easy_strerror(code);
        body_.clear();
    } else if (responseCode_ < 200 || responseCode_ > 299) {
        result_ = WebRequestResult::ProtocolError;
        error_ = "HTTP status " + std::to_string(responseCode_);
        body_.clear();
    } else {
        result_ = WebRequestResult::Success;
    }
    done_.store(true, std::memory_order_release);
    auto& flight = Flight();
    std::lock_guard lock(flight.mutex);
    if (--flight.count == 0) flight.idle.notify_all();
}

}  // namespace engine
