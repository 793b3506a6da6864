#pragma once

namespace ZUV {

class ExternalLinkComponent;

/// Kept so that older callers still build: both operations do nothing.
/// Deprecated! Use OrderedViewManager instead.
class ExternalLinksManager {
public:
    static void AddLink(ExternalLinkComponent*) {}
    static void DeleteLink(ExternalLinkComponent*) {}
};

}  // namespace ZUV
