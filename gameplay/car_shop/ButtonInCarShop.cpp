/*
 * Shows one car of the garage and handles its press. InitCarButton derives the whole look from
 * CarShopService, and both ways of opening a car store the purchase first, then run it again to
 * refresh the button.
 */
#include "gameplay/car_shop/ButtonInCarShop.hpp"

#include <string>

#include "engine/SceneObject.hpp"
#include "gameplay/GameSounds.hpp"
#include "gameplay/car_shop/CarShopService.hpp"
#include "localization/LocalizationManager.hpp"
#include "ui_services/ServiceMessage.hpp"

namespace Gameplay {

void ButtonInCarShop::InitCarButton(const VehileContainerData& initData) {
    // TryOpenButton and SetButtonOpen pass `data` itself, so this may be a self-assignment.
    data = initData;
    _buttonIsOpen = CarShopService::CarIsOpen(data);
    // A locked car shows either the price tag or the not-for-sale sign: price 500 gives the tag,
    // price 0 the sign.
    if (_priceGO) _priceGO->SetActive(!_buttonIsOpen && data.price > 0);
    if (_imageBlock) _imageBlock->gameObject().SetActive(!_buttonIsOpen);
    if (_notForSale) _notForSale->SetActive(!_buttonIsOpen && data.price <= 0);
    if (!_buttonIsOpen && _priceText) _priceText->text = std::to_string(data.price);
    if (_imageMain) _imageMain->sprite = _buttonIsOpen ? _openSprite : _closeSprite;
}

void ButtonInCarShop::OnTryButtonClick() {
    if (_buttonIsOpen) OnButtonClick.Invoke(this);
    else TryOpenButton();
}

void ButtonInCarShop::TryOpenButton() {
    if (!CarShopService::BuyCar(data)) {
        // BuyCar also fails for a car without a price, where a message about coins would mislead.
        if (data.price > 0)
            ZUV::ServiceMessage::Show(ZUV::LocalizationManager::GetString(kNoCoinsKey, "Not enough coins"),
                                      kNoCoinsSeconds);
        return;
    }
    Game::GameSounds::Play(Game::GameSounds::kPurchase);
    InitCarButton(data);
}

void ButtonInCarShop::SetButtonOpen() {
    CarShopService::PurchasedCar(data);
    InitCarButton(data);
}

}  // namespace Gameplay
