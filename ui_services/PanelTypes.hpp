#pragma once

namespace ZUV {

/// Registers the warning panel, the service message and the dialogue panel for content.
void RegisterPanelTypes();

}  // namespace ZUV
