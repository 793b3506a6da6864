#pragma once

#include <string>
#include <vector>

#include "devmenu/HiddenMenuExtensionAttribute.hpp"

namespace ZUV::Utility {

/// The developer menu's entries, filled by each module's registration at start-up (the
/// composition roots), kept in the current context. Main thread only.
class HiddenMenuExtensions {
public:
    /// Adds an entry; throws std::invalid_argument when the operation's form does not fit
    /// `type` (BuildInfo, Utility/GUILine, GUIBlock, OnClosed) or the target is unnamed.
    static void Add(HiddenMenuExtension type, std::string target, HiddenMenuExtensionAttribute::Method method,
                    int priority = 0);
    /// Every entry, highest priority first; equal priorities in the order added.
    static std::vector<HiddenMenuExtensionAttribute> Find();
};

}  // namespace ZUV::Utility
