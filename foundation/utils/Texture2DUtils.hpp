#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/EngineFwd.hpp"
#include "engine/Texture.hpp"

namespace ZUV {

/// Loading, encoding and caching of pictures. File failures are logged through
/// Utils::LogException and answered with false or nothing.
class Texture2DUtils {
public:
    /// Reads a PNG or JPEG file into an RGBA32 picture; false (texture none) when there is no
    /// such file or it does not decode.
    static bool TryLoad(const std::string& path, std::shared_ptr<engine::Texture>& texture);
    /// A new picture decoded from PNG or JPEG bytes, with trilinear filtering and no mip
    /// chain; none when the bytes are not a picture.
    static std::shared_ptr<engine::Texture> Create(std::span<const std::uint8_t> data,
                                                   engine::TextureFormat format = engine::TextureFormat::RGBA32);
    /// The picture's PNG bytes.
    static std::vector<std::uint8_t> EncodeToPNG(const engine::Texture& texture);
    /// The picture's JPEG bytes.
    static std::vector<std::uint8_t> EncodeToJPG(const engine::Texture& texture);

    /// A sprite over the whole picture of a file, pivot at the centre. A file that does not
    /// decode is logged as unreadable and deleted.
    static bool TryLoadSprite(const std::string& path, std::shared_ptr<engine::Sprite>& sprite);
    /// TryLoadSprite of the cached icon of `alias`; false when the alias has no cache path.
    static bool TryLoadIconFor(const std::string& alias, std::shared_ptr<engine::Sprite>& sprite);
    /// Writes the icon's PNG bytes to the cache path of `alias`; nothing without a path.
    static void CacheLikeIconFor(const std::string& alias, const engine::Texture& icon);
};

}  // namespace ZUV
