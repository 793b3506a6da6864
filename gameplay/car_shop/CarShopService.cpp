#include "gameplay/car_shop/CarShopService.hpp"

#include <limits>
#include <string>

#include "engine/Prefs.hpp"

namespace Gameplay {
namespace {

std::string KeyOf(const VehileContainerData& data) { return CarShopService::PRODUCT_PURCHESED + data.id; }

}  // namespace

bool CarShopService::CarIsOpen(const VehileContainerData& data) { return data.openOnStart || ProductPurchased(data); }

bool CarShopService::ProductPurchased(const VehileContainerData& data) {
    return engine::Prefs::GetInt(KeyOf(data), 0) > 0;
}

// The counter only grows; at the top of its range it stays there, still open.
void CarShopService::PurchasedCar(const VehileContainerData& data) {
    const int count = engine::Prefs::GetInt(KeyOf(data), 0);
    engine::Prefs::SetInt(KeyOf(data), count == std::numeric_limits<int>::max() ? count : count + 1);
}

}  // namespace Gameplay
