#include "gameplay/car_shop/ButtonInCarShop.hpp"

#include <string>

#include "engine/SceneObject.hpp"
#include "gameplay/GameSounds.hpp"
#include "gameplay/car_shop/CarShopService.hpp"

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
    if (!CarShopService::BuyCar(data)) return;
    Game::GameSounds::Play(Game::GameSounds::kPurchase);
    InitCarButton(data);
}

void ButtonInCarShop::SetButtonOpen() {
    CarShopService::PurchasedCar(data);
    InitCarButton(data);
}

}  // namespace Gameplay
