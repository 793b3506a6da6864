/*
 * Turns a prefix and a postfix into the address a piece of content is loaded from. GetRoot settles
 * whether a language is remote or shipped, and both Path and IsHttps build on that answer.
 * Resource paths go through GetRootForResource instead, which can shorten the root to its last
 * folder. The shared root and the list of shipped languages are looked up in ZUVSettings during
 * the call, so a PathInfo holds no copy of them.
 */
#include "foundation/settings/PathInfo.hpp"

#include <algorithm>
#include <cctype>

#include "engine/DownloadCache.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV {
namespace {

std::string LowerName(Language lang) {
    std::string name = engine::EnumToString(lang);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// None adds nothing to a path, not even a folder of its own name.
std::string LanguageFolder(Language lang) { return lang == Language::None ? std::string() : LowerName(lang); }

}  // namespace

bool PathInfo::IsLocalLanguage(Language lang, bool allow_local_lang) const {
    if (!allow_local_lang || lang == Language::None) return false;
    const auto& local = ZUVSettings::settings().localized_local_storage;
    return std::find(local.begin(), local.end(), lang) != local.end();
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), ZUVSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
    return Path(lang, engine::Application::streamingAssetsPath(), platform, version, allow_editor_redirect, true);
}

// The editor redirect to its local bundle buffer only exists inside the development editor.
std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, [[maybe_unused]] bool allow_editor_redirect,
                           bool allow_local_lang) const {
    std::string path;
    // A missing root (shipped language) and an empty one (nothing configured) both take the local
    // form, which leaves out the version.
    const auto root = GetRoot(lang, allow_local_lang);
    if (root && !root->empty()) {
        path = *root;  // carries its own trailing separator
        if (!platform.empty()) path += platform + std::string(kSeparator);
        if (!version.empty()) path += version + std::string(kSeparator);
    } else {
        if (!local_root.empty()) path += local_root + std::string(kSeparator);
        if (!platform.empty()) path += platform + std::string(kSeparator);
    }
    // No separator is put between language and postfix, so the postfix must bring its own: root
    // "r/", platform "P", version "1102", Russian and postfix "/x" give "r/P/1102/russian/x".
    return path + LanguageFolder(lang) + postfix;
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (IsLocalLanguage(lang, allow_local_lang)) return std::nullopt;
    return IsUnique() ? prefix : ZUVSettings::settings().global_bundle_storage_path;
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang,
                                                        bool force_local) const {
    std::optional<std::string> base;
    if (!IsUnique()) base = ZUVSettings::settings().global_bundle_storage_path;
    else if (!prefix.empty()) base = prefix;
    if (!base || !(force_local || IsLocalLanguage(lang, allow_local_lang))) return base;
    // Cuts after the second-last slash: "a/b/c/" gives "c/", while "a/b/c" without the closing
    // slash gives "b/c". A root with fewer than two slashes comes back whole, and the test for 0
    // keeps last - 1 from wrapping around.
    const auto last = base->rfind('/');
    if (last == std::string::npos || last == 0) return base;
    const auto previous = base->rfind('/', last - 1);
    if (previous == std::string::npos) return base;
    return base->substr(previous + 1);
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + LanguageFolder(lang) + postfix;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    const auto root = GetRoot(lang, allow_local_lang);
    return root && root->starts_with("https://");
}

// None never counts as a shipped language, so a root stays in the text: prefix "a/" and postfix
// "b" give "a/b".
std::string PathInfo::ToString() const { return Path(Language::None, "", "", "", false, true); }

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(engine::Application::platform()); }

std::string PathInfo::GetPlatformFolderName(engine::RuntimePlatform platform) {
    using engine::RuntimePlatform;
    std::string folder;
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer: folder = kOSXFolder; break;
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: folder = kWindowsFolder; break;
        case RuntimePlatform::IPhonePlayer: folder = kIOSFolder; break;
        case RuntimePlatform::Android: folder = kAndroidFolder; break;
        default: folder = engine::EnumToString(platform);
    }
    return folder + std::string(kBundlesSuffix);
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const engine::Hash128& version) {
    // Without a slash, rfind returns npos and npos + 1 wraps to 0, so the whole name is used.
    engine::DownloadCache::ClearOtherCachedVersions(bundle.substr(bundle.rfind('/') + 1), version);
}

}  // namespace ZUV
