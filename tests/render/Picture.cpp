/*
 * Turns a PNG into a flat array of pixels, row after row from the top, and measures colours in it.
 * Mean and Count clip their area to the picture, while At expects a place inside it. PictureArea
 * brings UI corners into the same top-left pixels, and Contrast builds on Luminance.
 */
#include "tests/render/Picture.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

namespace zuv::test {

Picture Picture::Read(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    engine::Texture texture(1, 1);
    Picture picture;
    if (!texture.LoadImage(bytes)) {
        ADD_FAILURE() << "not a picture: " << png;
        return picture;
    }
    // Read after LoadImage, because the texture starts out as 1×1.
    picture.width_ = texture.width();
    picture.height_ = texture.height();
    picture.pixels_ = texture.GetPixels32();
    return picture;
}

glm::vec3 Picture::At(int x, int y) const {
    const engine::Color32 c = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return {c.r, c.g, c.b};
}

glm::vec3 Picture::Mean(int x0, int y0, int x1, int y1) const {
    glm::dvec3 sum(0);
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x, ++n) {
            const engine::Color32 c = pixels_[static_cast<std::size_t>(y) * width_ + x];
            sum += glm::dvec3(c.r, c.g, c.b);
        }
    // An area wholly outside the picture gives -1 on each channel, which no real pixel can have,
    // instead of dividing by zero.
    return n ? glm::vec3(sum / static_cast<double>(n)) : glm::vec3(-1);
}

int Picture::Count(int x0, int y0, int x1, int y1, glm::vec3 colour, float tolerance) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
            const engine::Color32 c = pixels_[static_cast<std::size_t>(y) * width_ + x];
            const glm::vec3 d = glm::abs(glm::vec3(c.r, c.g, c.b) - colour);
            // The limit is inclusive: 50 with a tolerance of 40 accepts 10 to 90.
            n += d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
        }
    return n;
}

std::array<int, 4> PictureArea(const std::array<glm::vec3, 4>& corners, int screenHeight, int inset) {
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) lo = glm::min(lo, glm::vec2(c)), hi = glm::max(hi, glm::vec2(c));
    // Edges round inwards and y flips, so the upper edge becomes y0: corners from (10.4, 20.6) to
    // (50.7, 80.2) on a screen 540 high give 11, 460, 50, 519.
    return {static_cast<int>(std::ceil(lo.x)) + inset, screenHeight - static_cast<int>(std::floor(hi.y)) + inset,
            static_cast<int>(std::floor(hi.x)) - inset, screenHeight - static_cast<int>(std::ceil(lo.y)) - inset};
}

double Luminance(glm::vec3 rgb) {
    const auto linear = [](float channel) {
        const double c = channel / 255.0;
        // Channel 10 (0.039) takes the straight part of the curve, 11 (0.043) the power.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

double Contrast(glm::vec3 a, glm::vec3 b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zuv::test
