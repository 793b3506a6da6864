#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.hpp"
#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"

namespace engine {
class WebRequest;
}

namespace ZUV {

/// Finds the package of the first application linked from a developer's store page. Owned by a
/// std::shared_ptr; its polling routine keeps it alive until the request ends.
class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
public:
    using Result = engine::Delegate<void(std::optional<std::string>)>;

    /// The part of an Android developer page that is read: from kAndroidSkip, all but the last
    /// kAndroidTail bytes; the other store's: from kIOSSkip, all but the last kIOSTail bytes.
    /// A page too short for its window is read whole.
    static constexpr std::size_t kAndroidSkip = 190000, kAndroidTail = 20000;
    static constexpr std::size_t kIOSSkip = 15000, kIOSTail = 85000;

    AccountInfo(engine::RuntimePlatform platform, Result result);

    /// Fetches the developer page of `accountID` (on Android the developer id as the store
    /// record keeps it, "store/apps/dev…") and hands `result` the package found, or none.
    std::shared_ptr<engine::WebRequest> LoadMostImportantApp(const std::string& accountID);
    /// The package of the first application the page links; none when it links none.
    static std::optional<std::string> ReadMostImportantApp(std::string_view page, engine::RuntimePlatform platform);

private:
    static engine::Coroutine AwaitPage(std::shared_ptr<AccountInfo> self);
    void OnPageLoaded();

    engine::RuntimePlatform platform_;
    Result result_;
    std::shared_ptr<engine::WebRequest> operation_;
};

}  // namespace ZUV
