/*
 * Runs each request's transfer with libcurl on its own thread and counts the transfers in flight.
 * Begin raises the shared count and starts Run, which performs the whole fetch, turns curl's code
 * and the HTTP status into a result, publishes it through Finish and lowers the count. WaitAll
 * sleeps until that count is zero, and the destructor stops and joins the thread, so a request
 * outlives its own transfer.
 */
#include "engine/WebRequest.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <curl/curl.h>

// The desktop's transfer: libcurl on a thread of the request's own.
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

void GlobalInit() {
    // Requests may be created at any time, but the global set-up must happen once and before the
    // first easy handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// The transfer's callbacks, with access to the request they fill.
struct WebTransfer {
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* target) {
        auto* request = static_cast<WebRequest*>(target);
        const std::size_t bytes = size * count;
        // Checked before appending, so the body never exceeds the cap: with maxBytes 1000 and 900
        // held, a chunk of 100 fits and one of 101 is refused.
        if (request->body_.size() + bytes > request->options_.maxBytes) {
            request->error_ = WebRequest::TooLarge(request->options_);
            return 0;  // a short write makes curl stop the transfer
        }
        request->body_.append(data, bytes);
        return bytes;
    }

    static int Progress(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A nonzero return makes curl abort; the flag carries no other data, so relaxed order is
        // enough.
        return static_cast<WebRequest*>(target)->abandoned_.load(std::memory_order_relaxed) ? 1 : 0;
    }
};

void WebRequest::WaitAll() {
    auto& flight = Flight();
    std::unique_lock lock(flight.mutex);
    flight.idle.wait(lock, [&] { return flight.count == 0; });
}

void WebRequest::Begin() {
    GlobalInit();
    {
        // Counted before the thread exists; otherwise a WaitAll right after Get could read zero
        // and return too early.
        std::lock_guard lock(Flight().mutex);
        ++Flight().count;
    }
    transfer_ = new std::thread([this] { Run(); });
}

WebRequest::~WebRequest() {
    // Set before the join, so that Progress ends a running transfer instead of the join waiting
    // for its normal end. The thread uses this object until Run returns, hence the join before the
    // members go.
    abandoned_ = true;
    auto* worker = static_cast<std::thread*>(transfer_);
    worker->join();
    delete worker;
}

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    // Stays in place when no handle could be made, which sends that case through the failure
    // branch below as a ConnectionError.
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
        // Keeps curl from using signals for its timeouts, which do not mix with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebTransfer::Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebTransfer::Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // Progress is not called at all unless this is switched off.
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
        // Keeps the message Write left when it refused a chunk; curl's own text would only name a
        // write error.
        if (error_.empty()) error_ = curl_easy_strerror(code);
        body_.clear();
    } else if (responseCode_ < 200 || responseCode_ > 299) {
        result_ = WebRequestResult::ProtocolError;
        error_ = "HTTP status " + std::to_string(responseCode_);
        body_.clear();
    } else {
        result_ = WebRequestResult::Success;
    }
    // Before the count drops, so that whoever WaitAll wakes already finds done_ set.
    Finish();
    auto& flight = Flight();
    std::lock_guard lock(flight.mutex);
    if (--flight.count == 0) flight.idle.notify_all();
}

}  // namespace engine
