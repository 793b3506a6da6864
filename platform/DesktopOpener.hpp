#pragma once

#include <string>

namespace platform {

/// Hands an address to the desktop's opener (xdg-open), without a shell in between.
/// Answers whether the opener could be started.
bool OpenWithDesktop(const std::string& url);

}  // namespace platform
