#pragma once

#include "gameplay/car_shop/VehileContainerData.hpp"

namespace Gameplay {

/// Which cars are open: a counter per car id in the preferences ("productPurchased" + id).
class CarShopService {
public:
    static constexpr const char* PRODUCT_PURCHESED = "productPurchased";

    /// Open on start, or bought.
    static bool CarIsOpen(const VehileContainerData& data);
    /// The car's counter is above 0.
    static bool ProductPurchased(const VehileContainerData& data);
    /// Raises the car's counter by one (in the store's memory; the caller saves).
    static void PurchasedCar(const VehileContainerData& data);
};

}  // namespace Gameplay
