/*
 * Loads the garage's car list from a data asset on first use and keeps it in the engine context.
 * Each entry is checked on its own: a faulty one is logged and left out while the others stay.
 * When no usable car remains, callers get an empty catalogue instead of an error.
 */
#include "gameplay/car_shop/VehicleCatalog.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Context.hpp"
#include "engine/DataAsset.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/TypeRegistry.hpp"

namespace Gameplay {
namespace {

// `loaded` is set only by a successful load; `empty` gives Instance() something to refer to until
// then.
struct CatalogState {
    std::optional<VehicleCatalog> loaded;
    VehicleCatalog empty;
};

CatalogState& CurrentVehicleCatalog() { return engine::Context::Of<CatalogState>(); }

// One entry, or none after an error line naming its position, its id and every problem.
std::optional<VehileContainerData> ReadEntry(const nlohmann::json& json, std::size_t position,
                                             const std::vector<VehileContainerData>& kept, const std::string& file) {
    VehileContainerData entry;
    std::string problems;
    // Collects every problem, joined by "; ", so that an author sees them all in one line.
    const auto problem = [&](const std::string& text) { problems += (problems.empty() ? "" : "; ") + text; };
    engine::TypeRegistry::Of<VehileContainerData>().ReadFields(
        &entry, json, nullptr, [&](const std::string& field, const std::string& message) {
            problem(field.empty() ? message : field + ": " + message);
        });
    // The id is part of the car's preferences keys: two cars must not share them.
    const bool taken = std::any_of(kept.begin(), kept.end(), [&](const auto& car) { return car.id == entry.id; });
    // Only an object can lack an id.
    if (json.is_object() && entry.id.empty()) problem("id: an entry needs an id");
    if (taken) problem("id: another entry has the id " + engine::JsonText::Quoted(entry.id));
    if (problems.empty()) return entry;
    // On JSON that is not an object, find returns end(), so the line then goes without a name.
    const auto id = json.find("id");
    const std::string name = id != json.end() && id->is_string() ? " " + engine::JsonText::Excerpt(*id) : "";
    engine::Log::Error(file + ": vehileContainerDatas[" + std::to_string(position) + "]" + name + ": " + problems +
                       "; the entry is left out");
    return std::nullopt;
}

std::optional<VehicleCatalog> Load() {
    // Used only in error lines; the load itself takes the bare resource path.
    const std::string file = std::string("resources/") + VehicleCatalog::kResourcePath + ".asset.json";
    const auto asset = engine::Resources::Load<engine::DataAsset>(VehicleCatalog::kResourcePath);
    if (!asset) {
        engine::Log::Error(file + ": the car catalogue is missing; the garage stays empty");
        return std::nullopt;
    }
    const nlohmann::json& values = asset->values();
    // Anything but an object yields end(), so one check below covers a wrong root, a missing key
    // and a value that is not an array.
    const auto entries = values.is_object() ? values.find("vehileContainerDatas") : values.end();
    if (entries == values.end() || !entries->is_array()) {
        engine::Log::Error(file + ": the car catalogue cannot be read (expected {\"vehileContainerDatas\": [...]}); " +
                           "the garage stays empty");
        return std::nullopt;
    }
    VehicleCatalog catalog;
    // `i` is the place in the file, not in the kept list: if entry 1 is dropped, the next is still
    // reported as [2]. Since only kept cars are compared, the first valid entry with an id wins.
    for (std::size_t i = 0; i < entries->size(); ++i)
        if (auto entry = ReadEntry((*entries)[i], i, catalog.vehileContainerDatas, file))
            catalog.vehileContainerDatas.push_back(std::move(*entry));
    // Reached by an empty array and also when every entry was rejected.
    if (catalog.vehileContainerDatas.empty()) {
        engine::Log::Error(file + ": the car catalogue lists no cars; the garage stays empty");
        return std::nullopt;
    }
    return catalog;
}

}  // namespace

const VehicleCatalog& VehicleCatalog::Instance() {
    CatalogState& state = CurrentVehicleCatalog();
    // A failed load leaves `loaded` unset, so the next call tries again and logs again.
    if (!state.loaded) state.loaded = Load();
    // The reference points into the context's state, so it must not outlive that context.
    return state.loaded ? *state.loaded : state.empty;
}

}  // namespace Gameplay
