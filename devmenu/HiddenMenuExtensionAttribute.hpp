#pragma once

#include <string>
#include <variant>

#include "devmenu/HiddenMenuExtension.hpp"
#include "engine/EngineFwd.hpp"

namespace ZUV::Utility {

/// One entry of the developer menu: where it attaches, its order (highest first), the
/// class-level operation it calls and that operation's full name ("Class.Method"), which
/// reports name when it fails.
struct HiddenMenuExtensionAttribute {
    /// BuildInfo: appends to the information text.
    using BuildInfoMethod = void (*)(std::string& infoBuilder);
    /// Utility (the current tool line) and GUILine (the lines' group): adds controls to `parent`.
    using LineMethod = void (*)(engine::Transform* parent);
    /// GUIBlock: builds below `contentHeight` in the content area; the new content height.
    using BlockMethod = float (*)(engine::UiRect* content, float contentHeight);
    /// OnClosed: told when the menu closes.
    using ClosedMethod = void (*)();
    using Method = std::variant<BuildInfoMethod, LineMethod, BlockMethod, ClosedMethod>;

    HiddenMenuExtension type = HiddenMenuExtension::Utility;
    int priority = 0;
    std::string target;
    Method method;
};

}  // namespace ZUV::Utility
