#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Image.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "gameplay/car_shop/VehileContainerData.hpp"

namespace Gameplay {

/// The garage's shop button: for an open car it starts driving, for a locked one it shows why
/// (its price, or that it is not for sale) and opens the car when the coins cover it; when they
/// do not, it says so.
class ButtonInCarShop : public engine::Component {
public:
    static constexpr const char* kNoCoinsKey = "garage_not_enough_coins";
    static constexpr float kNoCoinsSeconds = 2.5f;

    /// Raised when the button of an open car is pressed.
    ZUV::SafeEvent<void(ButtonInCarShop*)> OnButtonClick;
    /// The car on the button (set by InitCarButton).
    VehileContainerData data;

    engine::Ref<engine::Image> _imageMain;
    engine::Ref<engine::Image> _imageBlock;
    engine::Ref<engine::SceneObject> _priceGO;
    engine::Ref<engine::Text> _priceText;
    /// Shown for a locked car without a price.
    engine::Ref<engine::SceneObject> _notForSale;
    bool _buttonIsOpen = false;
    std::shared_ptr<engine::Sprite> _openSprite;
    std::shared_ptr<engine::Sprite> _closeSprite;

    /// Shows `initData`: open, or locked with its price (a price tag only for a price above 0).
    void InitCarButton(const VehileContainerData& initData);
    /// The button's press: opens a locked car, or raises OnButtonClick for an open one.
    void OnTryButtonClick();
    /// Pays the price and opens the car when the coins cover it; else nothing changes but, for a
    /// car with a price, the message "garage_not_enough_coins" for `kNoCoinsSeconds`.
    void TryOpenButton();
    /// Opens the car without payment.
    void SetButtonOpen();
};

}  // namespace Gameplay
