#pragma once

namespace ZUV::ADS {

/// Registers the ads module's component types content may name.
void RegisterAdsTypes();

}  // namespace ZUV::ADS
