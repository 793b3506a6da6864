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

/// The garage's shop button: for an open car it starts driving, for a locked one it shows the
/// price and opens the car when the coins cover it.
class ButtonInCarShop : public engine::Component {
public:
    /// Raised when the button of an open car is pressed.
    ZUV::SafeEvent<void(ButtonInCarShop*)> OnButtonClick;
    /// The car on the button (set by InitCarButton).
    VehileContainerData data;

    engine::Ref<engine::Image> _imageMain;
    engine::Ref<engine::Image> _imageBlock;
    engine::Ref<engine::SceneObject> _priceGO;
    engine::Ref<engine::Text> _priceText;
    bool _buttonIsOpen = false;
    std::shared_ptr<engine::Sprite> _openSprite;
    std::shared_ptr<engine::Sprite> _closeSprite;

    /// Shows `initData`: open, or locked with its price (a price tag only for a price above 0).
    void InitCarButton(const VehileContainerData& initData);
    /// The button's press: opens a locked car, or raises OnButtonClick for an open one.
    void OnTryButtonClick();
    /// Pays the price and opens the car when the coins cover it; else nothing changes.
    void TryOpenButton();
    /// Opens the car without payment.
    void SetButtonOpen();
};

}  // namespace Gameplay
