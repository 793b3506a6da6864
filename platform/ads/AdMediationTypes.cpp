/*
 * Registers SceneBanner with the engine's type registry under that name, with size and position as
 * its fields.
 */
#include "platform/ads/AdMediationTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "platform/ads/SceneBanner.hpp"

namespace platform::ads {

void RegisterAdMediationTypes() {
    engine::TypeRegistry::RegisterComponent<SceneBanner>("SceneBanner")
        .Field("size", &SceneBanner::size)
        .Field("position", &SceneBanner::position);
}

}  // namespace platform::ads
