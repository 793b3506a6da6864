#include "gameplay/car_shop/CarShopService.hpp"

#include <limits>
#include <string>

#include "engine/Prefs.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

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
    engine::Prefs::Transaction([&] {
        const int count = engine::Prefs::GetInt(KeyOf(data), 0);
        engine::Prefs::SetInt(KeyOf(data), count == std::numeric_limits<int>::max() ? count : count + 1);
    });
}

// Paying and opening are one transaction: a crash keeps both or neither.
bool CarShopService::BuyCar(const VehileContainerData& data) {
    if (data.price <= 0) return false;
    bool bought = false;
    engine::Prefs::Transaction([&] {
        bought = Race::RaceCoinsSystem::TryUseCoins(data.price);
        if (bought) PurchasedCar(data);
    });
    return bought;
}

}  // namespace Gameplay
