/*
 * Turns picture files and bytes into textures and sprites, and keeps icons as PNG files at the
 * paths ConstSettings gives for an alias. Loading checks the path, reads the bytes and decodes
 * them; a sprite is then laid over the resulting texture. Saving encodes first and writes
 * afterwards. No state is kept between calls, and exceptions from reading, removing or writing
 * files end in the log.
 */
#include "foundation/utils/Texture2DUtils.hpp"

#include <filesystem>
#include <optional>

#include "engine/AtomicFile.hpp"
#include "engine/ContentPath.hpp"
#include "engine/Exception.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV {
namespace {

// Opened without blocking: the file may have been replaced by a FIFO since it was looked at.
std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
    std::string problem;
    const std::optional<std::string> bytes = engine::ContentPath::ReadRegularFile(path, &problem);
    // Carries the reason for a failed read to the catch in TryLoad, which logs it.
    if (!bytes) throw engine::Exception(problem);
    return {bytes->begin(), bytes->end()};
}

// Renamed into place, so a FIFO there is replaced rather than waited on to open.
void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    engine::AtomicFile::Write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    // With an error_code the check answers false instead of throwing when the path can't be
    // examined.
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<engine::Texture>& texture) {
    // Cleared first, so a failure leaves null rather than the caller's earlier picture.
    texture = nullptr;
    if (!IsFile(path)) return false;
    try {
        // Undecodable bytes give null here without an exception, so the return below tests the
        // pointer.
        texture = Create(ReadAllBytes(path));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read texture");
    }
    return texture != nullptr;
}

// Undecodable bytes answer none rather than the blank 2 × 2 start picture, so that callers
// can tell a broken file from a picture.
std::shared_ptr<engine::Texture> Texture2DUtils::Create(std::span<const std::uint8_t> data,
                                                        engine::TextureFormat format) {
    auto texture = std::make_shared<engine::Texture>(2, 2, format, false);
    if (!texture->LoadImage(data)) return nullptr;
    texture->set_filterMode(engine::FilterMode::Trilinear);
    return texture;
}

std::vector<std::uint8_t> Texture2DUtils::EncodeToPNG(const engine::Texture& texture) { return texture.EncodeToPNG(); }
std::vector<std::uint8_t> Texture2DUtils::EncodeToJPG(const engine::Texture& texture) { return texture.EncodeToJPG(); }

bool Texture2DUtils::TryLoadSprite(const std::string& path, std::shared_ptr<engine::Sprite>& sprite) {
    sprite = nullptr;
    // A missing file ends here, before the error and the removal below, so an icon not cached yet
    // is no error.
    if (!IsFile(path)) return false;
    std::shared_ptr<engine::Texture> texture;
    if (TryLoad(path, texture)) {
        // A 128 × 64 picture gives {0, 0, 128, 64}.
        const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        sprite = engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
        return true;
    }
    // Reached when the file exists but reading or decoding failed. Once it is removed, later calls
    // stop at the IsFile check.
    engine::Log::Error("Can't read content at " + path);
    try {
        std::filesystem::remove(path);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Delete corrupted cache");
    }
    return false;
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, std::shared_ptr<engine::Sprite>& sprite) {
    sprite = nullptr;
    const auto path = ConstSettings::GetStorageIconPath(alias);
    return path && TryLoadSprite(*path, sprite);
}

void Texture2DUtils::CacheLikeIconFor(const std::string& alias, const engine::Texture& icon) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    if (!path || path->empty()) return;
    try {
        // Encoding finishes before the file is touched, so a failure there leaves an earlier
        // cached icon in place.
        WriteAllBytes(*path, EncodeToPNG(icon));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Icon.");
    }
}

}  // namespace ZUV
