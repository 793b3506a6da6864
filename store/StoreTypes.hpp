#pragma once

namespace ZUV {

/// Registers the store records (ApplicationInfo, ApplicationInfoLoader::AppiOSLookup).
void RegisterStoreTypes();

}  // namespace ZUV
