/*
 * Describes the store records to the type registry by field name and exposes the InAppReview
 * operations that take no arguments.
 */
#include "store/StoreTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "store/ApplicationInfoLoader.hpp"
#include "store/InAppReview.hpp"

namespace ZUV {

void RegisterStoreTypes() {
    using engine::TypeRegistry;
    using I = ApplicationInfo;
    // These names also act as the filter in LookupAsRecord: a field left out here would be dropped
    // from the lookup answer.
    TypeRegistry::RegisterRecord<I>("ApplicationInfo")
        .Field("artworkUrl100", &I::artworkUrl100)
        .Field("ipadScreenshotUrls", &I::ipadScreenshotUrls)
        .Field("trackName", &I::trackName)
        .Field("description", &I::description)
        .Field("trackId", &I::trackId)
        .Field("artistId", &I::artistId)
        .Field("version", &I::version)
        .Field("bundleId", &I::bundleId)
        .Field("updateDisabled", &I::updateDisabled);
    using Lookup = ApplicationInfoLoader::AppiOSLookup;
    TypeRegistry::RegisterRecord<Lookup>("AppiOSLookup").Field("results", &Lookup::results);
    // Launch is overloaded, so the cast picks the form without a callback.
    TypeRegistry::RegisterStatic<InAppReview>("InAppReview")
        .Method("Launch", static_cast<void (*)()>(&InAppReview::Launch))
        .Method("OpenBrowser", &InAppReview::OpenBrowser);
}

}  // namespace ZUV
