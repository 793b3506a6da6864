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
    /// Raises the car's counter by one, as one transaction of the store.
    static void PurchasedCar(const VehileContainerData& data);
    /// Pays the car's price (above 0) and raises its counter, as one transaction of the store;
    /// false (nothing changed) when the coins fall short or the car has no price.
    static bool BuyCar(const VehileContainerData& data);
};

}  // namespace Gameplay
