#include "localization_loading/LoadableLangText.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.hpp"
#include "engine/AtomicFile.hpp"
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
    if (name.find_first_not_of('.') == std::string::npos) return Utils::Md5Sum(url);
    return name;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "open " + path.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)), targetLang(targetLang), onDone(std::move(onDone)) {
    if (format == TextFormat::none || format == TextFormat::Obsolete)
        ZUVDebugExtensions::Error(ZUVDebug::Localization,
                                  "LoadableLangText are not supported text format " + engine::EnumToString(format));
    else this->format = format;
}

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
    return Load(std::static_pointer_cast<LoadableLangText>(shared_from_this())).Share();
}

engine::Coroutine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self) {
    if (!self->format) {
        self->Done(false);
        co_return;
    }
    if (!self->IsValidURL()) {
        self->Done(self->LoadFromResources());
        co_return;
    }
    std::optional<std::string> cachePath;
    if (self->LoadFromCache(cachePath)) {
        self->Done(true);
        co_return;
    }
    // The request's own limits bound the wait; a failure lets the change go on with the
    // main-language table.
    const auto request =
        engine::WebRequest::Get(self->identifier() + LocalizationManager::FileExtension(*self->format));
    while (!request->isDone()) co_yield engine::Yield{};
    const bool received = request->result() == engine::WebRequestResult::Success && !request->text().empty();
    if (!received)
        ZUVDebugExtensions::Warning(ZUVDebug::Localization,
                                    "LoadableLangText: download of " + request->url() + " failed: " + request->error());
    self->result = received ? self->Parse(request->text()) : nullptr;
    const bool parsed = self->result != nullptr;
    self->Done(parsed);
    co_yield engine::Yield{};
    if (!parsed || !cachePath) co_return;
    try {
        engine::AtomicFile::Write(*cachePath, request->text());
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: Write cache error:");
    }
}

bool LoadableLangText::LoadFromCache(std::optional<std::string>& cachedPath) {
    cachedPath = GetCachePath(identifier());
    std::error_code error;
    if (!cachedPath || !fs::exists(*cachedPath, error)) return false;
    try {
        result = Parse(ReadFile(*cachedPath));
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: Read cache error:");
        return false;
    }
    if (result) return true;
    try {
        fs::remove(*cachedPath);
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: Delete cache error:");
    }
    return false;
}

bool LoadableLangText::LoadFromResources() {
    try {
        const auto asset = engine::Resources::Load<engine::TextAsset>(identifier());
        result = asset ? Parse(asset->text()) : nullptr;
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: could not read resources " + identifier() + "\n");
        result = nullptr;
    }
    return result != nullptr;
}

std::shared_ptr<LocalizationText> LoadableLangText::Parse(const std::string& content) const {
    return LocalizationText::TryParse(content, *format, engine::EnumName(targetLang), identifier());
}

void LoadableLangText::Done(bool successfully) {
    if (onDone) onDone(successfully ? result : nullptr, successfully, targetLang);
}

}  // namespace ZUV
