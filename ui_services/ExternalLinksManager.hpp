#pragma once

#include "ui_services/UiServicesFwd.hpp"

namespace ZUV {

/// Kept so that older callers still build: both operations do nothing.
/// Deprecated! Use OrderedViewManager instead.
class ExternalLinksManager {
public:
    static void AddLink(ExternalLinkComponent*) {}
    static void DeleteLink(ExternalLinkComponent*) {}
};

}  // namespace ZUV
