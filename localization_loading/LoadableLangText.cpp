/*
 * Loads the text table of one language as a coroutine that ends by handing the table, or null, to
 * onDone. A path that is no valid address is read from the resources. For an address the order is
 * cache, then download, then the bundled table, and a downloaded table that parsed is written to
 * the cache. The steps share `result`, which each attempt overwrites and Done passes on.
 */
#include "localization_loading/LoadableLangText.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/Application.hpp"
#include "engine/AtomicFile.hpp"
#include "engine/ContentPath.hpp"
#include "engine/Resources.hpp"
#include "engine/TextAsset.hpp"
#include "engine/Time.hpp"
#include "engine/WebRequest.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/PathInfo.hpp"
#include "foundation/utils/Utils.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {
namespace fs = std::filesystem;
namespace {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

// The last segment of the address's path, without query or fragment.
std::string FileNameOf(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const auto authority = path.find("://");
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || (authority != std::string::npos && slash < authority + 3)) return {};
    return path.substr(slash + 1);
}

// Only letters, digits, '-', '_' and '.' survive, so a name never leaves the cache folder.
std::string SafeFileName(const std::string& url) {
    std::string name = FileNameOf(url);
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c) && c != '-' && c != '_' && c != '.'; },
        '_');
    // Catches the empty name as well as "." and "..", which would name a folder rather than a
    // file; the digest of the whole address takes their place.
    if (name.find_first_not_of('.') == std::string::npos) return Utils::Md5Sum(url);
    return name;
}

// The cached table at `path`; none, with an error line, for a file that is no regular file, is
// too large, or is a symbolic link leading out of the cache folder, which is never followed.
std::optional<std::string> ReadCache(const fs::path& path) {
    // Checked before the file is opened, so a link that leads elsewhere is never read.
    if (!engine::ContentPath::Inside(path.parent_path(), path)) {
        ZUVDebugExtensions::Error(ZUVDebug::Localization, "LoadableLangText: Read cache error: " + path.string() +
                                                              " is a symbolic link out of the cache folder, not read");
        return std::nullopt;
    }
    std::string problem;
    auto text = engine::ContentPath::ReadRegularFile(path, &problem);
    if (!text) ZUVDebugExtensions::Error(ZUVDebug::Localization, "LoadableLangText: Read cache error: " + problem);
    return text;
}

}  // namespace

// The same path is resolved twice: the base class keeps the form to load from, bundledPath the
// local form for the fallback. A refused format leaves the member `format` empty, which Load takes
// as a failure; the constructor itself does not throw for it.
LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)),
      bundledPath(path.PathResource(targetLang, true, true)),
      targetLang(targetLang),
      onDone(std::move(onDone)) {
    if (format == TextFormat::none || format == TextFormat::Obsolete)
        ZUVDebugExtensions::Error(ZUVDebug::Localization,
                                  "LoadableLangText are not supported text format " + engine::EnumToString(format));
    else this->format = format;
}

// Shows that time passes, not how far the load is: at 12.75 seconds it gives 0.75 whatever has
// arrived. The whole seconds are taken off in double, before the narrowing to float, so that the
// fraction stays exact late in a long run.
float LoadableLangText::progress() const {
    const double time = engine::Time::timeAsDouble();
    return std::clamp(static_cast<float>(time - std::floor(time)), 0.0f, 1.0f);
}

std::optional<std::string> LoadableLangText::GetCachePath(const std::string& url) {
    const fs::path folder = engine::Application::temporaryCachePath() + cacheFolder;
    try {
        fs::create_directories(folder);
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText");
        return std::nullopt;
    }
    return (folder / (SafeFileName(url) + engine::Application::version() + ".t")).string();
}

std::shared_ptr<engine::IEnumerator> LoadableLangText::GetInstruction() {
    // Load is static and takes the shared pointer by value, so the coroutine's frame owns the
    // loadable and keeps it alive across the yields.
    return Load(std::static_pointer_cast<LoadableLangText>(shared_from_this())).Share();
}

engine::Coroutine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self) {
    // Comes first because Parse and the file extension below dereference `format`.
    if (!self->format) {
        self->Done(false);
        co_return;
    }
    if (!self->IsValidURL()) {
        self->Done(self->LoadFromResources(self->identifier()));
        co_return;
    }
    std::optional<std::string> cachePath;
    // Fills cachePath on a miss too; the write at the end uses it.
    if (self->LoadFromCache(cachePath)) {
        self->Done(true);
        co_return;
    }
    // The request's own limits bound the wait, on the game's clock too.
    const auto request =
        engine::WebRequest::Get(self->identifier() + LocalizationManager::FileExtension(*self->format));
    while (!request->isDone()) co_yield engine::Yield{};
    // A successful answer with an empty body is treated like a failed download, so an empty table
    // is neither used nor cached.
    const bool received = request->result() == engine::WebRequestResult::Success && !request->text().empty();
    std::string why = received ? std::string() : request->error();
    self->result = received ? self->ParseDownload(request->text(), why) : nullptr;
    if (!self->result) {
        // Offline or a bad answer: nothing is cached, so the next start downloads again.
        self->Done(self->FallBackToBundled(request->url(), why));
        co_return;
    }
    // The table is delivered before the cache is written, with a yield in between, so that nobody
    // waits for the disk and a failed write costs no more than another download at a later start.
    self->Done(true);
    co_yield engine::Yield{};
    if (!cachePath) co_return;
    try {
        // Stores the text as received, which already parsed once; LoadFromCache parses it again.
        engine::AtomicFile::Write(*cachePath, request->text());
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: Write cache error:");
    }
}

bool LoadableLangText::LoadFromCache(std::optional<std::string>& cachedPath) {
    cachedPath = GetCachePath(identifier());
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and is removed below instead of staying in the way.
    if (!cachedPath || !fs::exists(fs::symlink_status(*cachedPath, error))) return false;
    const std::optional<std::string> text = ReadCache(*cachedPath);
    result = text ? Parse(*text) : nullptr;
    if (result) return true;
    try {
        // Whatever could not be read or parsed goes away, so that it is not tried again at the
        // next start; for a link, remove takes the link and not its target. A failed removal is
        // logged and the download goes ahead.
        fs::remove(*cachedPath);
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: Delete cache error:");
    }
    return false;
}

// A missing asset, a table that does not parse and an exception all end the same way, with
// `result` null and false returned, so an earlier table cannot linger.
bool LoadableLangText::LoadFromResources(const std::string& path) {
    try {
        const auto asset = engine::Resources::Load<engine::TextAsset>(path);
        result = asset ? Parse(asset->text()) : nullptr;
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: could not read resources " + path + "\n");
        result = nullptr;
    }
    return result != nullptr;
}

bool LoadableLangText::FallBackToBundled(const std::string& url, const std::string& why) {
    // Loaded before the warning is put together, so that one line can tell both why the download
    // failed and whether the bundled table was found.
    const bool found = LoadFromResources(bundledPath);
    ZUVDebugExtensions::Warning(ZUVDebug::Localization,
                                "LoadableLangText: download of " + url + " failed: " + why +
                                    (found ? "; the bundled table " + bundledPath + " stands in"
                                           : "; there is no bundled table at " + bundledPath));
    return found;
}

std::shared_ptr<LocalizationText> LoadableLangText::ParseDownload(const std::string& content, std::string& why) const {
    // Set up front because Parse can fail by returning null, without an exception to take a reason
    // from. After a success the text remains in `why`, and Load does not look at it.
    why = "the table does not parse";
    try {
        return Parse(content);
    } catch (const std::exception& e) {
        why += std::string(": ") + e.what();
        return nullptr;
    }
}

// Needs `format` to be set; Load leaves before any parse when it is not.
std::shared_ptr<LocalizationText> LoadableLangText::Parse(const std::string& content) const {
    return LocalizationText::TryParse(content, *format, engine::EnumName(targetLang), identifier());
}

void LoadableLangText::Done(bool successfully) {
    // On failure the handler gets null rather than `result`, together with the language, so it can
    // tell which load failed.
    if (onDone) onDone(successfully ? result : nullptr, successfully, targetLang);
}

}  // namespace ZUV
