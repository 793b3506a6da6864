#pragma once

namespace platform::ads {

/// Registers the SDK's component types content may name (SceneBanner).
void RegisterAdMediationTypes();

}  // namespace platform::ads
