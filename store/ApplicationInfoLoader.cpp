/*
 * Builds a store address, fetches it and turns the answer into an ApplicationInfo. LoadAppInfo
 * starts the request and a coroutine that polls it; once the request is done, OnPageLoaded has the
 * body read by the Android page reader or the lookup reader, chosen by `platform`, and passes the
 * outcome, null on failure, to the callbacks. A callback therefore has to be in `onLoaded` before
 * the request ends. The address builders are static and share the hosts held in the engine's
 * context.
 */
#include "store/ApplicationInfoLoader.hpp"

#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/AtomicFile.hpp"
#include "engine/Context.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/WebRequest.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/utils/Utils.hpp"
#include "store/AndroidStorePage.hpp"

namespace ZUV {
namespace {

// The defaults differ in shape: the Android host has no final slash because its path begins with
// one, while the iOS host ends in one because the country code follows it directly. Hosts given to
// SetHosts must keep these shapes.
struct StoreHosts {
    std::string android = ApplicationInfoLoader::kDefaultAndroidHost;
    std::string ios = ApplicationInfoLoader::kDefaultIOSHost;
};

StoreHosts& storeHosts() { return engine::Context::Of<StoreHosts>(); }

// A query value as an address carries it: unreserved characters as they are, the rest escaped.
std::string StoreQueryValue(const std::string& value) {
    // Bytes are escaped one at a time, so "a&b" becomes "a%26b" and a two-byte UTF-8 letter
    // becomes two escapes. The unsigned type matters: std::isalnum is undefined for negative
    // values, which a plain char may hold.
    std::string escaped;
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

// The lookup service's answer as the lookup record: of each result only the record's fields,
// its ids (numbers there) as text.
nlohmann::json LookupAsRecord(const nlohmann::json& answer) {
    // An answer without a results array gives an empty list rather than an error; ReadLookup then
    // logs it as empty.
    nlohmann::json results = nlohmann::json::array();
    if (answer.is_object() && answer.contains("results") && answer["results"].is_array()) {
        const auto& record = engine::TypeRegistry::Of<ApplicationInfo>();
        for (const auto& result : answer["results"]) {
            if (!result.is_object()) continue;
            nlohmann::json kept = nlohmann::json::object();
            // The record holds trackId and artistId as strings, so an integer such as 123 becomes
            // the text "123"; other values pass unchanged. Keys that the record has not registered
            // are dropped.
            for (const auto& [key, value] : result.items())
                if (record.FindField(key)) kept[key] = value.is_number_integer() ? nlohmann::json(value.dump()) : value;
            results.push_back(std::move(kept));
        }
    }
    return {{"results", std::move(results)}};
}

}  // namespace

ApplicationInfoLoader::ApplicationInfoLoader(engine::RuntimePlatform platform, std::shared_ptr<ApplicationInfo> info)
    : platform(platform), info(std::move(info)) {}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language lang) {
    return storeHosts().android + "/store/apps/details?id=" + StoreQueryValue(appId) +
           "&hl=" + GetLanguageISO2(lang, engine::RuntimePlatform::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& appId, Language lang) {
    return storeHosts().ios + GetLanguageISO2(lang, engine::RuntimePlatform::IPhonePlayer) +
           "/lookup?bundleId=" + StoreQueryValue(appId);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language lang) {
    return storeHosts().ios + GetLanguageISO2(lang, engine::RuntimePlatform::IPhonePlayer) + "/lookup?id=" +
           StoreQueryValue(iTunesId);
}

// Android takes language codes, other platforms a country's code: Japanese is "ja" on Android and
// "jp" elsewhere. Languages whose two codes coincide skip `pick`, and a language not listed falls
// back to "en" or "us".
std::string ApplicationInfoLoader::GetLanguageISO2(Language lang, engine::RuntimePlatform platform) {
    const bool android = platform == engine::RuntimePlatform::Android;
    const auto pick = [android](const char* onAndroid, const char* elsewhere) { return android ? onAndroid : elsewhere; };
    switch (lang) {
        case Language::Arabic: return pick("ar", "bh");
        case Language::Chinese: return pick("zh", "hk");
        case Language::Czech: return pick("cs", "cz");
        case Language::Danish: return pick("da", "dk");
        case Language::Greek: return pick("el", "gr");
        case Language::Japanese: return pick("ja", "jp");
        case Language::Korean: return pick("ko", "kr");
        case Language::Swedish: return pick("sv", "se");
        case Language::Dutch: return "nl";
        case Language::Finnish: return "fi";
        case Language::French: return "fr";
        case Language::German: return "de";
        case Language::Italian: return "it";
        case Language::Norwegian: return "no";
        case Language::Polish: return "pl";
        case Language::Portuguese: return "pt";
        case Language::Romanian: return "ro";
        case Language::Russian: return "ru";
        case Language::Spanish: return "es";
        case Language::Thai: return "th";
        case Language::Turkish: return "tr";
        default: return pick("en", "us");
    }
}

void ApplicationInfoLoader::SetHosts(std::string androidHost, std::string iosHost) {
    storeHosts() = {std::move(androidHost), std::move(iosHost)};
}

const std::string& ApplicationInfoLoader::androidHost() { return storeHosts().android; }

const std::string& ApplicationInfoLoader::iosHost() { return storeHosts().ios; }

// The loader must already be owned by a std::shared_ptr, or shared_from_this throws. `operation`
// is set before the coroutine starts because the coroutine polls it.
std::shared_ptr<engine::WebRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    operation = engine::WebRequest::Get(url, kUserAgent);
    CoroutineHandler::Start(AwaitPage(shared_from_this()).Share());
    return operation;
}

// Static, with `self` by value, so that the coroutine's frame owns a share of the loader; a member
// coroutine would hold only a bare `this`.
engine::Coroutine ApplicationInfoLoader::AwaitPage(std::shared_ptr<ApplicationInfoLoader> self) {
    while (!self->operation->isDone()) co_yield {};
    self->OnPageLoaded();
}

void ApplicationInfoLoader::OnPageLoaded() {
    std::shared_ptr<ApplicationInfo> result;
    if (operation->result() != engine::WebRequestResult::Success)
        engine::Log::Warning("Load Application Page error:" + operation->error());
    else if (operation->text().empty())
        engine::Log::Error("Application info loaded empty data");
    else
        result = ReadPage(operation->text());
    // The callbacks may start another refresh: they run on a list of their own.
    const auto callbacks = std::exchange(onLoaded, {});
    // Cleared after the page has been read from it but before the callbacks run, so that a request
    // started by a callback is not wiped out.
    operation.reset();
    for (const auto& callback : callbacks) {
        // Each callback has its own try, so one that throws a std::exception does not keep the
        // later ones from their result.
        try {
            callback(result);
        } catch (const std::exception& e) {
            Utils::LogException(e, "Application info loaded");
        }
    }
}

std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ReadPage(const std::string& page) {
    return platform == engine::RuntimePlatform::Android ? ReadAndroidPage(page) : ReadLookup(page);
}

// A page that is no application page is kept for a look at what the store sent, in the data
// folder (never the working folder, which may be anything).
std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ReadAndroidPage(const std::string& page) {
    const std::string_view text = AndroidStorePage::Decoded(page);
    // Parse fills the loader's own `info`, so on success the callbacks get the very object given
    // to the constructor.
    if (AndroidStorePage::Parse(text, *info)) return info;
    engine::Log::Warning("Parse wrong Applciation page");
    // Keeping the page only helps diagnosis: a failed write is logged and the result is null
    // either way.
    try {
        engine::AtomicFile::Write(std::filesystem::path(engine::Application::persistentDataPath()) / kLastPageFile, text);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save wrong Application page");
    }
    return nullptr;
}

std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ReadLookup(const std::string& page) {
    try {
        AppiOSLookup lookup;
        engine::TypeRegistry::Of<AppiOSLookup>().ReadFields(&lookup, LookupAsRecord(engine::JsonText::Parse(page)), nullptr);
        // The first result is copied into a new record, as `lookup` ends with this block; `info`
        // is not touched on this path.
        if (!lookup.results.empty()) return std::make_shared<ApplicationInfo>(lookup.results.front());
        engine::Log::Error("AppiOSLookup is empty");
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read AppiOSLookup");
    }
    return nullptr;
}

}  // namespace ZUV
