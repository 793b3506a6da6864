/*
 * Downloads a developer's store page and extracts the package of the first application it links.
 * LoadMostImportantApp starts the request and a polling coroutine; once the request is done,
 * OnPageLoaded parses the page by platform and passes the outcome to the callback. Failure and a
 * page without a match both arrive there as an empty optional.
 */
#include "store/AccountInfo.hpp"

#include "engine/Log.hpp"
#include "engine/WebRequest.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/utils/Utils.hpp"
#include "store/ApplicationInfoLoader.hpp"

namespace ZUV {
namespace {

// `page` from byte `skip` on without its last `tail` bytes; the whole page when it is too short.
std::string_view AccountPageWindow(std::string_view page, std::size_t skip, std::size_t tail) {
    // Checking the sum first keeps the unsigned subtraction below from wrapping. On Android a
    // 250000-byte page yields the 40000 bytes from 190000 on.
    if (page.size() < skip + tail) return page;
    return page.substr(skip, page.size() - skip - tail);
}

// Returns the text between marker and the next end after it, or none if either is absent, so a
// value cut off by the window is not returned in part.
std::optional<std::string> AccountPageText(std::string_view page, std::size_t from, std::string_view marker,
                                       std::string_view end) {
    const std::size_t hit = page.find(marker, from);
    if (hit == std::string_view::npos) return std::nullopt;
    const std::size_t start = hit + marker.size();
    const std::size_t stop = page.find(end, start);
    if (stop == std::string_view::npos) return std::nullopt;
    return std::string(page.substr(start, stop - start));
}

}  // namespace

AccountInfo::AccountInfo(engine::RuntimePlatform platform, Result result)
    : platform_(platform), result_(std::move(result)) {}

std::shared_ptr<engine::WebRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) {
    const std::string url = platform_ == engine::RuntimePlatform::Android
                                ? ApplicationInfoLoader::androidHost() + "/" + accountID + "&hl=en"
                                : ApplicationInfoLoader::iosHost() + "us/developer/id" + accountID;
    operation_ = engine::WebRequest::Get(url, ApplicationInfoLoader::kUserAgent);
    CoroutineHandler::Start(AwaitPage(shared_from_this()).Share());
    return operation_;
}

// self is taken by value so that the coroutine's own frame owns a reference across the waits.
engine::Coroutine AccountInfo::AwaitPage(std::shared_ptr<AccountInfo> self) {
    while (!self->operation_->isDone()) co_yield {};
    self->OnPageLoaded();
}

void AccountInfo::OnPageLoaded() {
    std::optional<std::string> package;
    if (operation_->result() != engine::WebRequestResult::Success)
        engine::Log::Warning("Load Account page error:" + operation_->error());
    else
        package = ReadMostImportantApp(operation_->text(), platform_);
    // Released before the callback runs, so a callback that starts another load on this object
    // does not have its new request cleared afterwards.
    operation_.reset();
    if (result_) result_(package);
}

std::optional<std::string> AccountInfo::ReadMostImportantApp(std::string_view page, engine::RuntimePlatform platform) {
    if (platform == engine::RuntimePlatform::Android)
        return AccountPageText(AccountPageWindow(page, kAndroidSkip, kAndroidTail), 0, "<a href=\"/store/apps/details?id=", "\"");
    const std::string_view text = AccountPageWindow(page, kIOSSkip, kIOSTail);
    const std::size_t app = text.find("/us/app/");
    if (app == std::string_view::npos) return std::nullopt;
    // The search starts at the application link, so an identifier standing earlier in the page is
    // passed over.
    return AccountPageText(text, app, "&quot;targetId&quot;:&quot;", "&quot;");
}

}  // namespace ZUV
