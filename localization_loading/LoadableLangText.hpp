#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "foundation/FoundationFwd.hpp"
#include "foundation/settings/Language.hpp"
#include "localization/LocalizationText.hpp"
#include "scene_flow/LoadableObject.hpp"

namespace ZUV {

/// Loads one language's text table as a loadable, so that a scene change waits for it: from
/// the application's resources, or from an https address with a cache per application
/// version that is replaced atomically. A failed download falls back to the bundled table
/// (the address's local form in the resources) for this start only; nothing is cached then.
class LoadableLangText : public SceneManagement::LoadableObject {
public:
    using LoadResult = engine::Delegate<void(std::shared_ptr<LocalizationText>, bool, Language)>;

    /// Cache folder below the application's temporary cache folder.
    static constexpr const char* cacheFolder = "/CachedText/";

    /// The table of `targetLang` at `path`; the formats none and Obsolete are refused (logged)
    /// and the load then fails.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang = Language::None);

    /// A sawtooth on the game time: the fractional part, clamped to [0, 1].
    float progress() const override;

    /// The cache file of `url`: its file name (made safe for a file name, or a digest of the
    /// address when it has none) + application version + ".t"; none when the cache folder
    /// cannot be made.
    static std::optional<std::string> GetCachePath(const std::string& url);

    std::optional<TextFormat> format;
    /// Where the application's resources bundle this table: the path's local form.
    std::string bundledPath;
    Language targetLang;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;

protected:
    std::shared_ptr<engine::IEnumerator> GetInstruction() override;

private:
    static engine::Coroutine Load(std::shared_ptr<LoadableLangText> self);
    /// Parses the cached table; a cache that is empty, damaged, no regular file, too large or a
    /// link out of the cache folder is deleted (a link itself, never what it names), the last
    /// three unread. Fills `cachedPath`.
    bool LoadFromCache(std::optional<std::string>& cachedPath);
    /// Parses the table at `path` in the application's resources.
    bool LoadFromResources(const std::string& path);
    /// After the download of `url` failed for `why`: the bundled table, said in one line.
    bool FallBackToBundled(const std::string& url, const std::string& why);
    /// Parses a downloaded body; none, with `why`, when it does not parse.
    std::shared_ptr<LocalizationText> ParseDownload(const std::string& content, std::string& why) const;
    std::shared_ptr<LocalizationText> Parse(const std::string& content) const;
    void Done(bool successfully);
};

}  // namespace ZUV
