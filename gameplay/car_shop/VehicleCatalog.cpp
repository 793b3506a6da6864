#include "gameplay/car_shop/VehicleCatalog.hpp"

#include <exception>
#include <optional>
#include <string>

#include "engine/Context.hpp"
#include "engine/DataAsset.hpp"
#include "engine/Log.hpp"
#include "engine/TypeRegistry.hpp"

namespace Gameplay {
namespace {

struct CatalogState {
    std::optional<VehicleCatalog> loaded;
    VehicleCatalog empty;
};

CatalogState& State() { return engine::Context::Of<CatalogState>(); }

std::optional<VehicleCatalog> Load() {
    const std::string file = std::string("resources/") + VehicleCatalog::kResourcePath + ".asset.json";
    const auto asset = engine::Resources::Load<engine::DataAsset>(VehicleCatalog::kResourcePath);
    if (!asset) {
        engine::Log::Error(file + ": the car catalogue is missing; the garage stays empty");
        return std::nullopt;
    }
    VehicleCatalog catalog;
    try {
        engine::TypeRegistry::Of<VehicleCatalog>().ReadFields(&catalog, asset->values(), nullptr);
    } catch (const std::exception& error) {
        engine::Log::Error(file + ": the car catalogue cannot be read (" + error.what() + "); the garage stays empty");
        return std::nullopt;
    }
    if (catalog.vehileContainerDatas.empty()) {
        engine::Log::Error(file + ": the car catalogue lists no cars; the garage stays empty");
        return std::nullopt;
    }
    return catalog;
}

}  // namespace

const VehicleCatalog& VehicleCatalog::Instance() {
    CatalogState& state = State();
    if (!state.loaded) state.loaded = Load();
    return state.loaded ? *state.loaded : state.empty;
}

}  // namespace Gameplay
