#pragma once

namespace ZUV {

/// Registers the store records (ApplicationInfo, ApplicationInfoLoader::AppiOSLookup) and the
/// class-level operations of InAppReview.
void RegisterStoreTypes();

}  // namespace ZUV
