#pragma once

#include <vector>

#include "gameplay/car_shop/VehileContainerData.hpp"

namespace Gameplay {

/// The data asset listing the garage's cars in display order.
struct VehicleCatalog {
    static constexpr const char* kResourcePath = "SO/Trakon_DemoVehicles";

    std::vector<VehileContainerData> vehileContainerDatas;

    /// The catalogue, loaded from the resources on first use and kept for the run. An entry
    /// that cannot be read, or has no id or another entry's, is an error line naming it and is
    /// left out. A missing, unreadable or empty catalogue is logged as an error, reads as empty
    /// and is tried again on the next use.
    static const VehicleCatalog& Instance();
};

}  // namespace Gameplay
