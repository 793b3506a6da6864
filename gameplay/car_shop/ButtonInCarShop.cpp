#include "gameplay/car_shop/ButtonInCarShop.hpp"

#include <string>

#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "gameplay/car_shop/CarShopService.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace Gameplay {

void ButtonInCarShop::InitCarButton(const VehileContainerData& initData) {
    data = initData;
    _buttonIsOpen = CarShopService::CarIsOpen(data);
    if (_priceGO) _priceGO->SetActive(!_buttonIsOpen && data.price > 0);
    if (_imageBlock) _imageBlock->gameObject().SetActive(!_buttonIsOpen);
    if (!_buttonIsOpen && _priceText) _priceText->text = std::to_string(data.price);
    if (_imageMain) _imageMain->sprite = _buttonIsOpen ? _openSprite : _closeSprite;
}

void ButtonInCarShop::OnTryButtonClick() {
    if (_buttonIsOpen) OnButtonClick.Invoke(this);
    else TryOpenButton();
}

void ButtonInCarShop::TryOpenButton() {
    if (data.price > 0 && Race::RaceCoinsSystem::TryUseCoins(data.price)) Open();
}

void ButtonInCarShop::SetButtonOpen() { Open(); }

// The coins spent and the car opened go to the store in one save: a crash keeps both or neither.
void ButtonInCarShop::Open() {
    CarShopService::PurchasedCar(data);
    engine::Prefs::Save();
    InitCarButton(data);
}

}  // namespace Gameplay
