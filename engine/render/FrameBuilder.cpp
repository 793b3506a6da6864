#include "engine/render/FrameBuilder.hpp"

#include "engine/UiDrawOrder.hpp"
#include "engine/render/WorldCanvases.hpp"

namespace engine::render {

std::filesystem::path FrameBuilder::DefaultFont() { return ZUV_FONT_FILE; }

FrameBuilder::FrameBuilder(const std::filesystem::path& font) : atlas_(font) {}

void FrameBuilder::Build() {
    atlas_.BeginFrame();  // once: every mesh of the frame samples the same glyph places
    scene_.Collect();
    WorldCanvases::Collect(uiBuilder_, scene_.canvases);
    uiBuilder_.Build(UiDrawOrder::Collect(), ui_);
}

}  // namespace engine::render
