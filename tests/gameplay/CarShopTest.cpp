/*
 * Tests how the shop button goes from locked to bought to driving, with the coins and a purchase
 * counter per car id kept in Prefs. InitCarButton binds the button to one car's data;
 * OnTryButtonClick then tries to buy a locked car or, for an open one, raises OnButtonClick, which
 * the fixture gathers in clicks. ExpectLocked and ExpectOpen check flag, sprite, lock and price
 * together, so a half-updated button fails.
 */
#include <string>
#include <vector>

#include "engine/Image.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "engine/Texture.hpp"
#include "gameplay/car_shop/ButtonInCarShop.hpp"
#include "gameplay/car_shop/CarShopService.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "tests/audio/AudioTestSounds.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;
using Gameplay::ButtonInCarShop;
using Gameplay::CarShopService;
using Gameplay::VehileContainerData;

class CarShop : public zuv::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        zuv::test::StoreTone("Purchase", 10);
        auto* object = SceneObject::CreateUI("ShopButton");
        button = object->AddComponent<ButtonInCarShop>();
        button->_imageMain = object->AddComponent<engine::Image>();
        auto* lock = SceneObject::CreateUI("Lock", &object->transform());
        button->_imageBlock = lock->AddComponent<engine::Image>();
        button->_priceGO = SceneObject::CreateUI("Price", &object->transform());
        button->_priceText = button->_priceGO->AddComponent<engine::Text>();
        // Both sprites are cut from one picture but are separate objects, which is what lets the
        // checks tell open from closed.
        const auto picture = std::make_shared<engine::Texture>(2, 2);
        button->_openSprite = engine::Sprite::Create(picture, engine::Rect{0, 0, 2, 2}, glm::vec2(0.5f));
        button->_closeSprite = engine::Sprite::Create(picture, engine::Rect{0, 0, 1, 1}, glm::vec2(0.5f));
        button->OnButtonClick += [this](ButtonInCarShop* pressed) { clicks.push_back(pressed); };
    }

    static void SetCoins(int coins) {
        engine::Prefs::SetInt(Race::RaceCoinsSystem::RACE_COINS_PATH, coins);
        // The result is dropped: the call is made for its effect after the balance was written
        // straight to Prefs.
        Race::RaceCoinsSystem::GetCoins();
    }
    static int Coins() { return engine::Prefs::GetInt(Race::RaceCoinsSystem::RACE_COINS_PATH); }
    static int Counter(const std::string& id) { return engine::Prefs::GetInt("productPurchased" + id, 0); }

    // The price text is compared even while its object is hidden: a price of 0 hides the object,
    // yet the text must still read "0".
    void ExpectLocked(bool priceShown, const std::string& price) const {
        EXPECT_FALSE(button->_buttonIsOpen);
        EXPECT_EQ(button->_imageMain->sprite, button->_closeSprite);
        EXPECT_TRUE(button->_imageBlock->gameObject().activeSelf());
        EXPECT_EQ(button->_priceGO->activeSelf(), priceShown);
        EXPECT_EQ(button->_priceText->text, price);
    }
    void ExpectOpen() const {
        EXPECT_TRUE(button->_buttonIsOpen);
        EXPECT_EQ(button->_imageMain->sprite, button->_openSprite);
        EXPECT_FALSE(button->_imageBlock->gameObject().activeSelf());
        EXPECT_FALSE(button->_priceGO->activeSelf());
    }

    ButtonInCarShop* button = nullptr;
    std::vector<ButtonInCarShop*> clicks;
    const VehileContainerData locked{false, 1000, "coupe", nullptr};
};

TEST_F(CarShop, TheFirstPressPaysAndOpensInOneSaveTheSecondStartsDriving) {
    SetCoins(1200);
    button->InitCarButton(locked);
    ExpectLocked(true, "1000");
    // Payment and purchase must share one save; with two, a stop in between could keep the payment
    // and lose the car.
    const int saves = engine::Prefs::SaveCount();
    EXPECT_FALSE(zuv::test::TakeSound("Purchase"));
    button->OnTryButtonClick();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Counter("coupe"), 1);
    EXPECT_TRUE(zuv::test::TakeSound("Purchase"));
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);
    ExpectOpen();
    EXPECT_TRUE(clicks.empty());
    // The car is open now, so the same call takes the other path: it raises the click and leaves
    // the 200 coins left from 1200 alone.
    button->OnTryButtonClick();
    EXPECT_EQ(clicks, std::vector<ButtonInCarShop*>{button});
    EXPECT_FALSE(zuv::test::TakeSound("Purchase")) << "driving off buys nothing";
    EXPECT_EQ(Coins(), 200);
}

TEST_F(CarShop, TooFewCoinsOrNoPriceLeaveTheCarLocked) {
    // One coin short of the price of 1000, right at the edge of the balance check.
    SetCoins(999);
    button->InitCarButton(locked);
    button->OnTryButtonClick();
    EXPECT_EQ(Coins(), 999);
    EXPECT_EQ(Counter("coupe"), 0);
    ExpectLocked(true, "1000");
    EXPECT_FALSE(zuv::test::TakeSound("Purchase"));
    // A balance check alone would let these prices through, as 999 covers both, and paying -5
    // would even raise the balance to 1004. They mean not for sale, so the price is hidden too.
    for (int price : {0, -5}) {
        button->InitCarButton({false, price, "prototype", nullptr});
        button->OnTryButtonClick();
        ExpectLocked(false, std::to_string(price));
        EXPECT_EQ(Coins(), 999);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CarShop, OpeningWithoutPaymentCountsUpAndCarsOfOneIdShareTheirState) {
    button->InitCarButton(locked);
    button->SetButtonOpen();
    ExpectOpen();
    // Opening an open car again still counts: the counter goes from 1 to 2.
    button->SetButtonOpen();
    EXPECT_EQ(Counter("coupe"), 2);
    // The price differs and the start flag is off, so the shared id alone makes this car open.
    EXPECT_TRUE(CarShopService::CarIsOpen({false, 50, "coupe", nullptr}));
    EXPECT_FALSE(CarShopService::CarIsOpen({false, 50, "other", nullptr}));
    // This car is open by its flag and not by a counter, so its price of 300 stays hidden and
    // showing it must not write a counter.
    const VehileContainerData openOnStart{true, 300, "starter", nullptr};
    button->InitCarButton(openOnStart);
    ExpectOpen();
    EXPECT_FALSE(engine::Prefs::HasKey("productPurchasedstarter"));
}

}  // namespace
