/*
 * Makes a self-signed certificate and runs an HTTPS server with it on a thread of its own, so that
 * client code can meet good, slow, oversized, redirected and cut-off answers. The constructor
 * installs the handlers, binds a free port and returns once the loop runs. Handlers run on the
 * server's threads, so the mutex guards the bodies and the stop flag they share with the test's
 * thread. The destructor releases waiting handlers before it stops and joins.
 */
#include "tests/support/HttpsServer.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace zuv::test {
namespace {

void Check(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + step);
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& pemFile) : pemFile_(pemFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key, "key");
    X509* cert = X509_new();
    key_ = key;
    cert_ = cert;
    // The path's hash is masked to 31 bits, so the serial number is never negative and fits a long
    // of 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(cert),
                     static_cast<long>(std::hash<std::string>{}(pemFile.string()) & 0x7fffffff));
    // Valid from a minute ago until an hour from now; the minute back tolerates small clock
    // differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // Clients that connect to an IP address match it against the subject alternative name, and
    // CA:TRUE lets the certificate serve as its own trust anchor.
    for (const auto& [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        Check(extension && X509_add_ext(cert, extension, -1), "extension");
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_EXTENSION_free(extension);
    }
    // Signing comes after the fields and extensions are set, because the signature covers them.
    Check(X509_sign(cert, key, EVP_sha256()) > 0, "sign");
    FILE* file = std::fopen(pemFile.c_str(), "w");
    Check(file, "PEM file");
    // The result is kept until the file is closed, since Check may throw.
    const bool written = PEM_write_X509(file, cert) == 1;
    std::fclose(file);
    Check(written, "PEM write");
}

TestCertificate::~TestCertificate() {
    X509_free(static_cast<X509*>(cert_));
    EVP_PKEY_free(static_cast<EVP_PKEY*>(key_));
}

HttpsServer::HttpsServer(const TestCertificate& certificate)
    : server_(std::make_unique<httplib::SSLServer>(static_cast<X509*>(certificate.x509()),
                                                   static_cast<EVP_PKEY*>(certificate.key()))) {
    auto& server = *server_;
    server.Get(R"(/ok/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        // Counted before the lookup, so a request for an unknown name, answered with 404, counts
        // as well.
        ++requests_;
        std::lock_guard lock(mutex_);
        const auto it = bodies_.find(request.matches[1]);
        if (it == bodies_.end()) response.status = 404;
        else response.set_content(it->second, "text/plain");
    });
    server.Get(R"(/slow(/.*)?)", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
            sink.write("{", 1);
            std::unique_lock lock(mutex_);
            // The handler holds its connection open after one byte until the destructor sets the
            // flag; returning false then ends the response unfinished.
            released_.wait(lock, [this] { return stopping_; });
            return false;
        });
    });
    server.Get(R"(/big(/.*)?)", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(bigBytes, 'x'), "text/plain");
    });
    server.Get(R"(/big-chunked(/.*)?)", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= bigBytes) {
                sink.done();
                return true;
            }
            // Sends at most 256 bytes a call: the default 4096 bytes take 16 calls, and the next
            // call, at offset 4096, ends the body.
            const std::string part(std::min<std::size_t>(256, bigBytes - offset), 'x');
            return sink.write(part.data(), part.size());
        });
    });
    server.Get(R"(/to-http(/.*)?)", [this](const httplib::Request&, httplib::Response& response) {
        // The port is read when a request comes; it is still 0 while the handlers are being
        // installed.
        response.set_redirect("http://127.0.0.1:" + std::to_string(port_) + "/ok/plain");
    });
    server.Get(R"(/agent(/.*)?)", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("User-Agent"), "text/plain");
    });
    server.Get(R"(/truncated(/.*)?)", [](const httplib::Request&, httplib::Response& response) {
        // Announces 1000 bytes but writes 10 and gives up, so the client sees the body end early.
        response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("{\"data\": [", 10);
            return false;
        });
    });
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test HTTPS server: no port");
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the loop runs would be missed and the join would wait for ever.
    while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    {
        // The flag is set under the mutex and the waiters are woken before the stop; a /slow
        // handler left waiting would keep the join below from returning.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::string HttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpsServer::Serve(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    bodies_[name] = std::move(body);
}

}  // namespace zuv::test
