/*
 * Starts from the defaults in the struct and overwrites each listed field that the data asset
 * holds in a usable form. Read catches conversion errors field by field, so one bad value does not
 * cost the others.
 */
#include "analytics/TenjinSettings.hpp"

#include <nlohmann/json.hpp>

#include "engine/DataAsset.hpp"
#include "engine/Resources.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"

namespace ZUV::Analytics {
namespace {

template <typename T>
void Read(const nlohmann::json& values, const char* name, T& field) {
    const auto found = values.find(name);
    if (found == values.end()) return;
    // A failed conversion throws before the assignment, so the field is untouched:
    // "limitUserTracking": "yes" is logged and stays false.
    try {
        field = found->template get<T>();
    } catch (const nlohmann::json::exception&) {
        Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::Analytics, std::string("TenjinSettings: ") + name +
                                                                             " keeps its default: " + found->dump());
    }
}

}  // namespace

TenjinSettings TenjinSettings::Load() {
    TenjinSettings settings;
    const auto asset = engine::Resources::Load<engine::DataAsset>(kResourceName);
    // Without the asset, or when its root is not an object, the plain defaults are returned.
    if (!asset || !asset->values().is_object()) return settings;
    const nlohmann::json& values = asset->values();
    Read(values, "androidKey", settings.androidKey);
    Read(values, "iOSKey", settings.iOSKey);
    Read(values, "limitUserTracking", settings.limitUserTracking);
    Read(values, "ignoreConsentFlow", settings.ignoreConsentFlow);
    Read(values, "isIrldEnabled", settings.isIrldEnabled);
    Read(values, "useCMPConsentFlow", settings.useCMPConsentFlow);
    Read(values, "appStoreType", settings.appStoreType);
    return settings;
}

}  // namespace ZUV::Analytics
