#include "engine/render/FrameBuilder.hpp"

#include <utility>

#include "engine/UiDrawOrder.hpp"
#include "engine/render/WorldCanvases.hpp"

namespace engine::render {

std::filesystem::path FrameBuilder::DefaultFont() { return ZUV_FONT_FILE; }

FrameBuilder::FrameBuilder(const std::filesystem::path& font) : atlas_(font) {}

void FrameBuilder::Build() {
    // The lists swap rather than copy; each is refilled from empty.
    std::swap(scene_, sceneBefore_);
    std::swap(ui_, uiBefore_);
    atlasBefore_ = atlas_.revision();
    atlas_.BeginFrame();  // once: every mesh of the frame samples the same glyph places
    scene_.Collect();
    WorldCanvases::Collect(uiBuilder_, scene_.canvases);
    uiBuilder_.Build(UiDrawOrder::Collect(), ui_);
}

bool FrameBuilder::SameAsBefore() const {
    return atlas_.revision() == atlasBefore_ && scene_ == sceneBefore_ && ui_ == uiBefore_;
}

}  // namespace engine::render
