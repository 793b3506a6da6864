/*
 * Makes sprites, checking the texture and rect before construction so that the constructor can
 * store them as given.
 */
#include "engine/Sprite.hpp"

#include <utility>

#include "engine/Exception.hpp"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot) {
    if (!texture) throw ArgumentNullException("texture");
    // The rect may touch the texture's far edges: in a 64x64 texture, x 32 with width 32 passes,
    // width 33 does not. A NaN size fails too, as its comparisons are false.
    const bool inside = rect.width > 0 && rect.height > 0 && rect.xMin() >= 0 && rect.yMin() >= 0 &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) throw ArgumentException("the sprite's rect must be a non-empty part of the texture", "rect");
    // The constructor is private, which make_shared cannot reach.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}

}  // namespace engine
