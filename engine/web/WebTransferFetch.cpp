#include "engine/WebRequest.hpp"

#include <cstring>

#include <emscripten/fetch.h>

// The browser's transfer: its fetch, which delivers the outcome on the main thread between
// frames. The browser checks the certificates, follows the redirects (an https page fetches
// no plain http) and names itself to the server, so the user agent asked for is not sent.
namespace engine {

struct WebTransfer {
    static WebRequest* Of(emscripten_fetch_t* fetch) {
        auto* request = static_cast<WebRequest*>(fetch->userData);
        return request && !request->abandoned_ ? request : nullptr;
    }

    static void Close(WebRequest& request) {
        auto* fetch = static_cast<emscripten_fetch_t*>(request.transfer_);
        request.transfer_ = nullptr;
        emscripten_fetch_close(fetch);
    }

    static void Succeeded(emscripten_fetch_t* fetch) {
        WebRequest* request = Of(fetch);
        if (!request) return;
        request->responseCode_ = fetch->status;
        if (static_cast<std::size_t>(fetch->numBytes) > request->options_.maxBytes) {
            request->result_ = WebRequestResult::DataProcessingError;
            request->error_ = WebRequest::TooLarge(request->options_);
        } else {
            request->body_.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            request->result_ = WebRequestResult::Success;
        }
        Close(*request);
        request->Finish();
    }

    static void Failed(emscripten_fetch_t* fetch) {
        WebRequest* request = Of(fetch);
        if (!request) return;
        // Status 0: no response (network, refused by the browser, timed out).
        request->responseCode_ = fetch->status;
        if (fetch->status == 0) {
            request->result_ = WebRequestResult::ConnectionError;
            request->error_ = fetch->statusText[0] ? fetch->statusText : "the browser could not fetch it";
        } else {
            request->result_ = WebRequestResult::ProtocolError;
            request->error_ = "HTTP status " + std::to_string(fetch->status);
        }
        Close(*request);
        request->Finish();
    }

    // An announced length over the cap ends the transfer before the body arrives.
    static void Progress(emscripten_fetch_t* fetch) {
        WebRequest* request = Of(fetch);
        if (!request || fetch->totalBytes <= request->options_.maxBytes) return;
        request->result_ = WebRequestResult::DataProcessingError;
        request->error_ = WebRequest::TooLarge(request->options_);
        request->abandoned_ = true;  // the abort's own error is not this request's outcome
        request->Finish();
    }
};

void WebRequest::WaitAll() {
    // Nothing can wait on the browser's main thread: outcomes arrive between frames.
}

void WebRequest::Begin() {
    if (url_.rfind("https://", 0) != 0) {
        result_ = WebRequestResult::ConnectionError;
        error_ = "only https addresses are fetched";
        Finish();
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned>(options_.totalTimeout.count());
    attributes.userData = this;
    attributes.onsuccess = &WebTransfer::Succeeded;
    attributes.onerror = &WebTransfer::Failed;
    attributes.onprogress = &WebTransfer::Progress;
    transfer_ = emscripten_fetch(&attributes, url_.c_str());
}

WebRequest::~WebRequest() {
    abandoned_ = true;
    if (transfer_) WebTransfer::Close(*this);
}

}  // namespace engine
