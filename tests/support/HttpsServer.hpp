#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace zuv::test {

/// A self-signed certificate for 127.0.0.1, made at run time, with its PEM file.
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& pemFile);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::filesystem::path& pemFile() const { return pemFile_; }
    void* x509() const { return cert_; }
    void* key() const { return key_; }

private:
    std::filesystem::path pemFile_;
    void* cert_ = nullptr;
    void* key_ = nullptr;
};

/// An HTTPS server on 127.0.0.1 serving a few behaviours by path (a "/" and anything may follow the
/// fixed paths, so that a table address can end there):
///   /ok/NAME      NAME's body (set with Serve), counted per request
///   /slow         a few bytes, then nothing until the server stops
///   /big          `bigBytes` bytes with their length announced
///   /big-chunked  `bigBytes` bytes without a length
///   /to-http      a redirect to an http address
///   /truncated    a body shorter than its announced length
///   /agent        the request's "User-Agent" header as its body
/// Any other path is a 404.
class HttpsServer {
public:
    explicit HttpsServer(const TestCertificate& certificate);
    ~HttpsServer();

    /// "https://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    void Serve(const std::string& name, std::string body);
    /// How many requests reached /ok/ paths.
    int requests() const { return requests_; }

    std::size_t bigBytes = 4096;

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, std::string> bodies_;
};

}  // namespace zuv::test
