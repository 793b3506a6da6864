#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.hpp"
#include "engine/Hash128.hpp"
#include "foundation/settings/Language.hpp"
#include "foundation/settings/SettingsTypes.hpp"

namespace ZUV {

/// Where a piece of content lives: a root (`prefix`, or the shared remote root for "main")
/// and a file part (`postfix`), addressed by language, platform and content version.
class PathInfo {
public:
    static constexpr std::string_view kBundlesSuffix = "Bundles";
    static constexpr std::string_view kOSXFolder = "StandaloneOSX";
    static constexpr std::string_view kWindowsFolder = "StandaloneWindows";
    static constexpr std::string_view kAndroidFolder = "Android";
    static constexpr std::string_view kIOSFolder = "iOS";
    static constexpr std::string_view kSeparator = "/";
    /// The prefix that stands for the settings' shared remote root.
    static constexpr std::string_view kMainPrefix = "main";
    static constexpr std::uint32_t kNoVersion = 0xFFFFFFFF;

    PathInfo() = default;
    /// Prefix empty when `unique`, else the shared root "main". (Only a real bool selects this.)
    template <std::same_as<bool> Bool>
    PathInfo(std::string postfix, Bool unique) : prefix(unique ? "" : kMainPrefix), postfix(std::move(postfix)) {}
    PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}

    /// Path for `lang` on the running platform with the settings' content version folder.
    std::string Path(Language lang) const;
    /// Path under the application's shipped files folder when the content is local.
    std::string Path(Language lang, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect) const;
    /// Remote: root + platform/ + version/ + language + postfix;
    /// local: local_root/ + platform/ + language + postfix.
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const;

    /// The remote root, or none when `lang` ships locally (and `allow_local_lang`).
    std::optional<std::string> GetRoot(Language lang, bool allow_local_lang) const;
    /// The root for loading from the built-in resources (the last folder of the root in local form).
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
    /// GetRootForResource + lower-case language name + postfix.
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;

    /// The prefix is not the shared root.
    bool IsUnique() const { return prefix != kMainPrefix; }
    void SetUnique(bool unique) { prefix = unique ? "" : kMainPrefix; }
    /// The root exists and is an https address.
    bool IsHttps(Language lang, bool allow_local_lang) const;
    bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

    /// The language-less path without folders.
    std::string ToString() const;

    /// The running platform's content folder name ("AndroidBundles").
    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(engine::RuntimePlatform platform);

    /// Drops from the download cache every version of the file named by the last path segment
    /// of `bundle` other than `version`.
    static void ClearOtherCachedVersions(const std::string& bundle, const engine::Hash128& version);

    friend bool operator==(const PathInfo&, const PathInfo&) = default;

    std::string prefix;
    std::string postfix;

private:
    bool IsLocalLanguage(Language lang, bool allow_local_lang) const;
};

}  // namespace ZUV

template <>
struct std::hash<ZUV::PathInfo> {
    std::size_t operator()(const ZUV::PathInfo& path) const noexcept {
        const std::size_t a = std::hash<std::string>{}(path.prefix);
        return a ^ (std::hash<std::string>{}(path.postfix) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    }
};

/// Stored as its registered record fields.
template <>
struct engine::FieldCodec<ZUV::PathInfo> : ZUV::RecordCodec<ZUV::PathInfo> {};
