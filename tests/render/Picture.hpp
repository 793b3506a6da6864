#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Texture.hpp"

namespace zuv::test {

/// A screenshot read back from its PNG file; places are pixels from the top-left.
class Picture {
public:
    /// The file's picture; empty (and a test failure) when it cannot be read.
    static Picture Read(const std::filesystem::path& png);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The colour (0..255 channels) of the pixel at x, y.
    glm::vec3 At(int x, int y) const;
    /// Mean colour (0..255 channels) over x0 ≤ x < x1, y0 ≤ y < y1.
    glm::vec3 Mean(int x0, int y0, int x1, int y1) const;
    /// How many pixels of that area lie within `tolerance` of `colour` on every channel.
    int Count(int x0, int y0, int x1, int y1, glm::vec3 colour, float tolerance) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<engine::Color32> pixels_;
};

/// WCAG's relative luminance of a colour of 0..255 channels.
double Luminance(glm::vec3 rgb);
/// WCAG's contrast ratio of two colours of 0..255 channels: 1 (the same) to 21 (black on white).
double Contrast(glm::vec3 a, glm::vec3 b);

/// A widget's screen rectangle (corners in pixels from the lower-left, as the UI lays them
/// out) as the picture's x0, y0, x1, y1, shrunk by `inset` pixels on every side.
std::array<int, 4> PictureArea(const std::array<glm::vec3, 4>& corners, int screenHeight, int inset = 0);

}  // namespace zuv::test
