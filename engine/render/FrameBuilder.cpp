#include "engine/render/FrameBuilder.hpp"

#include "engine/UiDrawOrder.hpp"

namespace engine::render {

std::filesystem::path FrameBuilder::DefaultFont() { return ZUV_FONT_FILE; }

FrameBuilder::FrameBuilder(const std::filesystem::path& font) : atlas_(font) {}

void FrameBuilder::Build() {
    scene_.Collect();
    uiBuilder_.Build(UiDrawOrder::Collect(), ui_);
}

}  // namespace engine::render
